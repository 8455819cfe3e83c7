#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "services/models/arena/ArenaMemberData.h"
#include "services/utils/AudioManager.h"
#include "support/Tap.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace testsupport {

// The arena views of the table on a running screen: the members and rows of a match, the sounds
// played on the virtual clock recorded, and the random source put back after each test.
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

  static mj::ArenaMemberDataPtr member(int uid, const std::string& nickname, const std::string& city = "成都",
                                       long long redEnvelopeGold = 0) {
    pf::Table table{{"uid", uid}, {"nickname", nickname}, {"sex", uid % 2}, {"redEnvelopeGold", redEnvelopeGold}};
    if (!city.empty()) table["city"] = city;
    return mj::ArenaMemberData::create(table);
  }
  static mj::ArenaMemberDataArr members(const std::vector<std::string>& nicknames) {
    mj::ArenaMemberDataArr out;
    int uid = 100;
    for (const auto& name : nicknames)
      out.push_back(mj::ArenaMemberData::create({{"uid", ++uid}, {"nickname", name}, {"sex", uid % 2}}));
    return out;
  }
  // Three full rows: row r holds the members 10r+1 .. 10r+4, the team-mates in column 1.
  static mj::GameArenaManager::Layout fullRows() {
    mj::GameArenaManager::Layout rows;
    for (int r = 0; r < 3; ++r) {
      mj::GameArenaManager::Row row;
      for (int c = 0; c < 4; ++c) row.push_back(member(10 * (r + 1) + c + 1, "玩家" + std::to_string(10 * (r + 1) + c + 1)));
      rows.push_back(row);
    }
    return rows;
  }
  static mj::SeatLocalSettlePlayerDataPtr settleRow(pf::Table fields) {
    if (!fields.contains("uid")) fields["uid"] = 7;
    if (!fields.contains("winStatus")) {
      const long long delta = fields.value("deltaGold", 0LL);
      fields["winStatus"] = delta > 0 ? 1 : delta < 0 ? -1 : 0;
    }
    return mj::SeatLocalSettlePlayerData::create(fields);
  }
  // The text a rich label shows, its images left out.
  static std::string shownText(const mj::RichLabel& label) {
    std::string text;
    label.walkElements([&text](pf::Node& element, int) {
      if (auto* run = dynamic_cast<pf::Text*>(&element)) text += run->getString();
      return false;
    });
    return text;
  }
  // A full-screen widget below everything else that counts the taps reaching it.
  std::shared_ptr<pf::Widget> addTapCounter(int* taps) {
    auto below = pf::Layout::create();
    below->setContentSize(pf::Director::getInstance().getVisibleSize());
    below->setTouchEnabled(true);
    below->addClickEventListener([taps](pf::Widget&) { ++*taps; });
    addToScene(below, 1);
    return below;
  }

  std::vector<std::string> effects_;
};

}  // namespace testsupport
