#pragma once
#include <memory>
#include <string>

#include "services/models/arena/ArenaMemberData.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "support/Tap.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace testsupport {

// The arena views' fixture with the members and rows of a match.
class ArenaTableViewFixture : public ArenaViewFixture {
 protected:
  static mj::ArenaMemberDataPtr member(int uid, const std::string& nickname, const std::string& city = "成都",
                                       long long redEnvelopeGold = 0) {
    pf::Table table{{"uid", uid}, {"nickname", nickname}, {"sex", uid % 2}, {"redEnvelopeGold", redEnvelopeGold}};
    if (!city.empty()) table["city"] = city;
    return mj::ArenaMemberData::create(table);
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
};

}  // namespace testsupport
