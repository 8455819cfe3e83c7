#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "services/ManagerRegistry.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/HandNotation.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"

namespace mj::test {

// Tiles and hands in the tests' notation ("3w", "1w 2w 3w E E").
using testsupport::ids;
using testsupport::tileId;

// A round on the virtual clock of the engine scheduler, with the own player id set; every test
// starts from a fresh scheduler, bus, local data and manager registry, and what a round stores
// (the single-play results) goes to a temp user-data folder.
class SeatRoundTest : public ::testing::Test {
 public:
  static constexpr int kOwnUid = 1000001;

 protected:

  void SetUp() override {
    pf::Director::reset();
    resetMsgManager();
    resetVKData();
    VKData()[kUid] = kOwnUid;
    resetManagerRegistry();
    testsupport::useSourceResources();  // the room catalogue gives each round its room record
    useTempUserData();
  }
  void TearDown() override {
    resetManagerRegistry();
    pf::Director::reset();
    resetMsgManager();
    resetVKData();
  }
  // Points the user-data folder at this test's temp folder (again, after a reset of the files).
  void useTempUserData() { pf::FileUtils::getInstance().setWritablePath(userData_.str()); }

  static pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }
  static void fire() { scheduler().update(0.05f); }

  // A seat table: seats in order with their hands (a 14-tile hand has its highest tile drawn);
  // players carry the given positions (0 = none) and robot flags follow the uids.
  static pf::Table seatTable(const std::vector<int>& uids, const std::vector<std::vector<int>>& hands,
                             int bid, pf::Table lastAction, const std::vector<int>& positions = {}) {
    pf::Table players = pf::Table::array();
    pf::Table cards = pf::Table::array();
    for (std::size_t i = 0; i < uids.size(); ++i) {
      const bool robot = uids[i] < 1000000;
      pf::Table player = {{"uid", uids[i]}, {"isRobot", robot}, {"online", true}};
      if (i < positions.size()) player["position"] = positions[i];
      players.push_back(player);
      pf::Table seat = {{"uid", uids[i]}, {"isRobot", robot}, {"ready", true}};
      if (i < positions.size()) seat["position"] = positions[i];
      if (i < hands.size()) seat["handList"] = hands[i];
      cards.push_back(seat);
    }
    return {{"bid", bid},         {"status", 2},           {"gameId", 99}, {"room", {{"hall", 202}, {"room", 2021}}},
            {"players", players}, {"playerCards", cards},  {"lastAction", std::move(lastAction)}};
  }

  static pf::Table gameStart(int number = 1) { return {{"action", 1}, {"number", number}}; }

 private:
  testsupport::TempDir userData_;
};

// The seat driver's part at a locally run table, scripted: each request is numbered as the last
// applied number plus one and put into the claim window; a winner goes out and comes back in its
// table form and is applied on the clock. Every applied number is recorded.
class ScriptedTable {
 public:
  explicit ScriptedTable(std::shared_ptr<SeatData> round) : round_(std::move(round)) {
    lastNumber_ = round_->getLastActionData() ? round_->getLastActionData()->getNumber() : 0;
    applied_.push_back(lastNumber_);
  }

  SeatActionDataPtr propose(int uid, int action, int tileId = 0, const PairDataPtr& pair = nullptr) {
    return SeatWillAction::createWillAction(round_.get(), uid, action, CardData::create(tileId), pair);
  }

  // A seat's draw of the wanted tile, as the wall gives it.
  SeatActionDataPtr proposeDraw(int uid, int wanted) {
    return propose(uid, MjAction::kDraw, round_->getOneRemainCardId(wanted).value_or(0));
  }

  // Gives whether the request decided the window (and was then applied).
  bool request(const SeatActionDataPtr& answer) {
    EXPECT_NE(answer, nullptr);
    if (!answer) return false;
    answer->setNumber(lastNumber_ + 1);
    round_->willRequestAction(answer, answer->getNumber());
    SeatActionDataPtr winner = round_->competeAction(answer);
    if (!winner) return false;
    apply(SeatActionData::create(winner->toTable()));
    return true;
  }

  // Applies the action on the clock; gives the firings it took.
  int apply(const SeatActionDataPtr& action) {
    bool done = false;
    bool applied = false;
    EXPECT_TRUE(round_->action(action, [&](bool ok) {
      done = true;
      applied = ok;
    }));
    int firings = 0;
    while (!done && firings < 20) {
      pf::Director::getInstance().getScheduler().update(0.05f);
      ++firings;
    }
    EXPECT_TRUE(applied);
    EXPECT_EQ(action->getNumber(), lastNumber_ + 1) << "applied out of order";
    lastNumber_ = action->getNumber();
    applied_.push_back(lastNumber_);
    return firings;
  }

  const std::vector<int>& getApplied() const { return applied_; }
  SeatData& round() { return *round_; }

 private:
  std::shared_ptr<SeatData> round_;
  int lastNumber_ = 0;
  std::vector<int> applied_;
};

}  // namespace mj::test
