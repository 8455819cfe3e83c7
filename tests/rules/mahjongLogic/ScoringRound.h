/*
 * Turns short texts into the two kinds of input the scoring tests need: a record of one fixed
 * decomposition, or a round from which the engine must find the winning hand itself. For a round,
 * a test seats players, sets the last action and adjusts the public fields, then passes the
 * round's address to the code under test. The getters only report those fields, and the pointers
 * they return aim into the round, so it must outlive its readers.
 */
#pragma once
// Hands, groups and rounds for the scoring tests and benchmarks, built from short texts in the
// tests' hand notation (see support/HandNotation.h).
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjActionSource.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/MjPlayerCardsSource.h"
#include "rules/mahjongLogic/MjRoundSource.h"
#include "rules/mahjongLogic/PairData.h"
#include "support/HandNotation.h"

namespace mj::scoringtest {

using testsupport::groups;
using testsupport::Groups;
using testsupport::ids;
using testsupport::tile;
using testsupport::tileId;
using testsupport::tiles;
using testsupport::words;

// A record of one decomposition, put together as the developer testers do.
template <class Record = MjData>
std::shared_ptr<Record> record(std::string_view groupText, std::string_view win = "", std::string_view hand = "",
                               PairDataPtr knitted = nullptr) {
  // One text holds both the melds and the concealed groups, and groups() splits them into the two
  // arrays that the record takes separately.
  Groups g = groups(groupText);
  return MjData::createForTest<Record>(tile(win), g.melds, g.hand, tiles(hand), false, false, false, knitted);
}

// The parts of a round the scoring reads, set directly by a test.
struct TestAction : MjActionSource {
  CardDataPtr firstCard;
  int action = 0;
  int uid = 0;
  CardDataPtr getFirstCard() const override { return firstCard; }
  int getAction() const override { return action; }
  int getUid() const override { return uid; }
};

struct TestPlayerCards : MjPlayerCardsSource {
  std::optional<CardDataArr> hand;
  CardDataPtr draw;
  PairDataArr melds;
  std::size_t outCount = 0;
  std::size_t didWinCount = 0;
  bool ting = false;
  std::optional<int> lack;
  std::optional<CardDataArr> getHandCardDataArr() const override { return hand; }
  CardDataPtr getDrawCardData() const override { return draw; }
  PairDataArr getPairDataArr() const override { return melds; }
  std::size_t getOutDataCount() const override { return outCount; }
  std::size_t getDidWinCardDataCount() const override { return didWinCount; }
  bool getTing() const override { return ting; }
  std::optional<int> getLack() const override { return lack; }
};

struct TestRound : MjRoundSource {
  std::map<int, TestPlayerCards> players;
  std::optional<TestAction> lastAction;
  std::size_t remain = 50;
  int bid = 1;
  bool anyShang = false;
  std::set<int> tianTing;
  const MjPlayerCardsSource* getPlayerCardsDataWithUid(int uid) const override {
    // find, unlike operator[], adds no seat for an unknown uid, so asking about a missing player
    // answers null and leaves the round unchanged.
    auto it = players.find(uid);
    return it == players.end() ? nullptr : &it->second;
  }
  const MjActionSource* getLastActionData() const override { return lastAction ? &*lastAction : nullptr; }
  std::size_t getRemainCount() const override { return remain; }
  int getBid() const override { return bid; }
  // Seating a player with a meld is enough to make this true; anyShang forces the same answer
  // without building one.
  bool hasAnyOneShang() const override { return anyShang || std::any_of(players.begin(), players.end(), [](auto& p) {
                                             return !p.second.melds.empty();
                                           }); }
  bool isTianTingWithUid(int uid) const override { return tianTing.count(uid) > 0; }

  // Seat uid holds the concealed tiles and melds; with 14 tiles (a self-draw) the last is drawn.
  TestPlayerCards& seat(int uid, std::string_view hand, std::string_view meldText = "") {
    // Creates the seat or reuses it. Map nodes do not move, so the returned reference stays valid
    // while further players are seated.
    TestPlayerCards& player = players[uid];
    player.hand = tiles(hand);
    player.melds = groups(meldText).melds;
    // A meld takes three tiles out of the hand, so the remainder tells the two states apart
    // whatever the number of melds: 14 or 11 tiles leave 2 and include a drawn tile, 13 or 10
    // leave 1 and draw is not touched. The drawn tile stays in the hand as well.
    if (player.hand->size() % 3 == 2) player.draw = player.hand->back();
    return player;
  }
  void last(int action, int uid, std::string_view card = "") {
    // The optional must hold an action before its fields are written. Until last() is called,
    // getLastActionData answers null.
    lastAction = TestAction{};
    lastAction->action = action;
    lastAction->uid = uid;
    lastAction->firstCard = tile(card);
  }
};

}  // namespace mj::scoringtest
