#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/arena/ArenaMemberData.h"
#include "services/utils/AudioManager.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/arena/ArenaViewFixture.h"
#include "platform/base/Random.h"

namespace testsupport {

// The arena views of the table on a running screen, with the sounds played on the virtual clock
// recorded and the random source put back after each test.
class ArenaTableViewFixture : public ArenaViewFixture {
 protected:
  void SetUp() override {
    ArenaViewFixture::SetUp();
    for (const char* atlas : {"texture/table_settle.plist", "texture/fonts_blue.plist", "texture/fonts_yellow.plist"})
      mj::KitAtlas::addPlist(atlas);
    mj::AudioManager::reset();
    mj::gAudioMgr().setEffectListener([this](const std::string& name) { effects_.push_back(name); });
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    mj::AudioManager::reset();  // the listener points into this fixture
    ArenaViewFixture::TearDown();
  }
  static mj::SeatLocalSettlePlayerDataPtr settleRow(pf::Table fields) {
    if (!fields.contains("uid")) fields["uid"] = 7;
    if (!fields.contains("winStatus")) {
      const long long delta = fields.value("deltaGold", 0LL);
      fields["winStatus"] = delta > 0 ? 1 : delta < 0 ? -1 : 0;
    }
    return mj::SeatLocalSettlePlayerData::create(fields);
  }
  static mj::ArenaMemberDataArr members(const std::vector<std::string>& nicknames) {
    mj::ArenaMemberDataArr out;
    int uid = 100;
    for (const auto& name : nicknames)
      out.push_back(mj::ArenaMemberData::create({{"uid", ++uid}, {"nickname", name}, {"sex", uid % 2}}));
    return out;
  }
  std::vector<std::string> effects_;
};

}  // namespace testsupport
