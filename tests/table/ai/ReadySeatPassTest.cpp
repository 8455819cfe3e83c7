// The own seat that may only let its drawn tile go (it has declared ready, or in blood-flowing it
// has won once) draws a tile it may win on, or the fourth tile of its pung, and the player taps
// pass: the drawn tile goes out by itself and the robots play the round on to its end, in single
// play and in weak games. Each case is scripted from the deal through the seat driver (the own
// seat, the banker, holds the nine gates of characters); from the own draw on, the robot scheduler
// plays and the player passes every offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/network/NetServices.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/MsgManager.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "table/ai/SeatManagerAiDriver.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/seat/SeatWeakGameStore.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "platform/base/Random.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

using test::ids;
using test::tileId;

class LoggedIn : public NetServices {
 public:
  bool getIsLogin() override { return true; }
};

constexpr int kLack = -1;         // a move that chooses the void suit given as its tile's suit
constexpr int kOnlineHall = 202;  // outside single play: with server robots only, a weak game

bool isSingle(int hall) { return hall != kOnlineHall; }

struct Move {
  int seat;  // 0 is the own seat, the banker
  int action;
  const char* tile;
};

struct Case {
  const char* what;
  int gameType;
  int hall;
  std::vector<std::string> hands;  // the banker's 14 tiles first, then 13 for each seat in turn
  std::vector<Move> moves;         // from the deal to the own seat's draw
  std::vector<int> offers;         // the own seat's claim buttons after that draw
};

namespace A = MjAction;
// Three hands of the Sichuan and Guiyang tiles that hold no 7, 8 or 9 of bamboo or dots and no
// character: the nines they let go connect with nothing.
const std::vector<std::string> kSuitedOthers = {"1s 2s 3s 4s 5s 6s 1t 2t 3t 4t 5t 6t 1s",
                                                 "1s 2s 3s 4s 5s 6s 1t 2t 3t 4t 5t 6t 2s",
                                                 "3s 4s 5s 6s 1t 2t 3t 4t 5t 6t 3s 4s 5s"};
// Three hands of the popular game without a pair of any honour and with no character.
const std::vector<std::string> kHonourOthers = {"1s 4s 7s 1t 4t 7t 2s 5s 8s 2t 5t 8t S",
                                                 "3s 6s 9s 3t 6t 9t 2s 5s 8s 2t 5t 8t S",
                                                 "1s 4s 7s 1t 4t 7t 3s 6s 9s 3t 6t 9t S"};

std::vector<std::string> hands(const std::string& own, const std::vector<std::string>& others) {
  std::vector<std::string> out{own};
  out.insert(out.end(), others.begin(), others.end());
  return out;
}

// Each other seat in turn draws the given tile and lets it go at once.
std::vector<Move> othersDrawAndLetGo(const std::vector<const char*>& tiles) {
  std::vector<Move> moves;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    moves.push_back({static_cast<int>(i) + 1, A::kDraw, tiles[i]});
    moves.push_back({static_cast<int>(i) + 1, A::kDiscard, tiles[i]});
  }
  return moves;
}

std::vector<Move> join(std::initializer_list<std::vector<Move>> parts) {
  std::vector<Move> moves;
  for (const auto& part : parts) moves.insert(moves.end(), part.begin(), part.end());
  return moves;
}

std::vector<Case> cases() {
  const std::vector<int> winOffers = {A::kDrawWin, A::kPass};
  const std::vector<Move> sichuanLacks = {{0, kLack, "1s"}, {1, kLack, "1w"}, {2, kLack, "1w"}, {3, kLack, "1w"}};
  const std::string nineGates = "1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w ";
  const std::vector<std::string> twoPlayerHands = {nineGates + "E", "S S S W W W N N N Z Z F F"};
  const std::vector<Move> twoPlayerMoves =
      join({{{0, A::kTing, "E"}}, othersDrawAndLetGo({"B"}), {{0, A::kDraw, "5w"}}});
  return {
      {"two-player, ready, passes its self-drawn win", kGuoBiaoErRenGame, k2SingleHall, twoPlayerHands,
       twoPlayerMoves, {A::kDouble, A::kDrawWin, A::kPass}},
      {"two-player weak game, ready, passes its self-drawn win", kGuoBiaoErRenGame, kOnlineHall, twoPlayerHands,
       twoPlayerMoves, {A::kDouble, A::kDrawWin, A::kPass}},
      {"popular, ready, passes its self-drawn win", kGuoBiaoDaZhongGame, k4SingleHall,
       hands(nineGates + "E", kHonourOthers),
       join({{{0, A::kTing, "E"}}, othersDrawAndLetGo({"N", "W", "Z"}), {{0, A::kDraw, "5w"}}}), winOffers},
      {"popular, ready with a pung, passes the kong of its fourth tile", kGuoBiaoDaZhongGame, k4SingleHall,
       hands("2w 3w 4w 5w 6w 7w 8w 9w 9w 9w Z Z E N", kHonourOthers),
       join({{{0, A::kDiscard, "N"}}, othersDrawAndLetGo({"Z"}), {{0, A::kPeng, "Z"}, {0, A::kTing, "E"}},
             othersDrawAndLetGo({"N", "W", "F"}), {{0, A::kDraw, "Z"}}}),
       {A::kAnGang, A::kPass}},
      {"Guiyang, ready from its first discard, passes its self-drawn win", kGuiYangZhuoJiGame,
       kGuiYangZhuoJiSingleHall, hands(nineGates + "9t", kSuitedOthers),
       join({{{0, A::kTing, "9t"}}, othersDrawAndLetGo({"9s", "9t", "9s"}), {{0, A::kDraw, "5w"}}}), winOffers},
      {"blood-flowing, won once, passes its next self-drawn win", kSiChuanXueLiuGame, kXueLiuChengHeSingleHall,
       hands(nineGates + "5w", kSuitedOthers),
       join({sichuanLacks, {{0, A::kWin, nullptr}}, othersDrawAndLetGo({"9s", "9t", "9s"}), {{0, A::kDraw, "5w"}}}),
       winOffers},
      {"crazy blood battle weak game, ready, passes its self-drawn win", kSiChuanFengKuangGame, kOnlineHall,
       hands(nineGates + "9t", kSuitedOthers),
       join({sichuanLacks, {{0, A::kTing, "9t"}}, othersDrawAndLetGo({"9s", "9t", "9s"}), {{0, A::kDraw, "5w"}}}),
       winOffers},
  };
}

// One table of a case: the seat driver with its push listeners, the robot scheduler bound to it,
// and the player, who taps pass whenever the own seat is offered something.
class ReadyPassTable {
 public:
  ReadyPassTable(const Case& c, const std::string& weakGameFile) : case_(c) {
    const bool single = isSingle(c.hall);
    for (std::size_t i = 0; i < c.hands.size(); ++i) {
      uids_.push_back(i == 0 ? (single ? kSelfRobotId : test::SeatRoundTest::kOwnUid)
                             : (single ? -1000 - static_cast<int>(i) : 10 + static_cast<int>(i)));
    }
    manager_ = std::make_shared<SeatManager>();
    manager_->init();
    manager_->initPublishListener();
    manager_->setWeakGameStore(std::make_shared<SeatWeakGameStore>(weakGameFile));
    driver_ = std::make_unique<SeatManagerAiDriver>(*manager_);
    ai().setSeatDriver(driver_.get());
    regMsg(this, [this](const std::string&, const BusPayload&) { settled_ = true; }, EVENT_SEAT_END);
    regMsg(this, [this](const std::string&, const BusPayload& msg) { debugLines_.push_back(msg.data.dump()); },
           "on.debug");
  }
  ~ReadyPassTable() {
    ai().stopGameAi();
    ai().setSeatDriver(nullptr);
    unregAllMsg(this);
    manager_->clear();
  }

  // The deal of the case's hands, the own seat the banker with its highest tile drawn. A single-play
  // round comes as the start push; a weak game is installed as the client resumes its stored table.
  void deal(pf::Table table) {
    table["room"] = {{"hall", case_.hall}, {"room", case_.hall * 10 + 1}, {"base", 1}, {"gameType", case_.gameType}};
    // The Sichuan rounds open with the void-suit choice.
    if (case_.gameType == kSiChuanXueLiuGame || case_.gameType == kSiChuanFengKuangGame) table["status"] = kSeatLack;
    for (std::size_t i = 0; i < uids_.size(); ++i) {
      table["players"][i]["gold"] = 1000000;
      // Two-player seats may double three times, as the local deal of that game starts them.
      if (case_.gameType == kGuoBiaoErRenGame) table["playerCards"][i]["maxDouble"] = 3;
    }
    table["players"][0]["isRobot"] = false;
    table["playerCards"][0]["isRobot"] = false;
    if (isSingle(case_.hall)) {
      sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
    } else {
      const std::vector<int> banker = table["playerCards"][0]["handList"];
      const int drawn = *std::max_element(banker.begin(), banker.end());
      table["lastAction"] = {{"action", A::kGameStart}, {"number", 1}, {"uid", uids_[0]},
                             {"cards", {drawn}},         {"nextUids", {uids_[0]}}};
      manager_->setSeatData(SeatVariantRegistry::createSeatData(case_.gameType, table));
    }
    ASSERT_NE(round(), nullptr);
    ASSERT_EQ(round()->getIsSingle(), isSingle(case_.hall));
    ASSERT_EQ(manager_->getIsWeakGame(), !isSingle(case_.hall));
  }
  const std::vector<int>& uids() const { return uids_; }

  // Plays one scripted move and lets the driver apply it.
  void play(const Move& m) {
    const int uid = uids_[static_cast<std::size_t>(m.seat)];
    const int before = number();
    const std::string what = "seat " + std::to_string(m.seat) + " action " + std::to_string(m.action) + " " +
                             (m.tile ? m.tile : "");
    if (m.action == kLack) {
      ASSERT_TRUE(manager_->requestLack(uid, CardData::create(tileId(m.tile))->getType()).ok) << what;
      settle();
      return;
    }
    const CardDataPtr tile = m.tile ? CardData::create(tileId(m.tile)) : nullptr;
    const PairDataPtr pair = m.action == A::kPeng ? round()->getPlayerCardsDataWithUid(uid)->getPeng(tile) : nullptr;
    const SeatActionDataPtr record = SeatWillAction::createWillAction(round().get(), uid, m.action, tile, pair);
    ASSERT_NE(record, nullptr) << what << ": refused in "
                               << round()->getPlayerCardsDataWithUid(uid)->toTable().dump();
    ASSERT_TRUE(manager_->requestAction(record).ok) << what;
    settle();
    ASSERT_EQ(number(), before + 1) << what << ": not applied";
    if (m.action == A::kDraw) {
      ASSERT_EQ(last()->getFirstCard()->getId(), tileId(m.tile)) << what << ": another tile was drawn";
    }
  }

  // The own seat's pass, sent as the table screen sends it.
  void tapPass() {
    const int next = number() + 1;
    if (SeatActionDataPtr answer = SeatWillAction::createWillPass(round().get(), uids_[0])) {
      manager_->requestAction(answer, next);
    }
  }

  // Runs the clock while the player passes every offer; gives whether the round ended. It fails
  // when nothing is applied for half a minute.
  bool playOnToTheEnd() {
    double quietSince = now();
    int seen = number();
    while (round()->getStatus() != kSeatEnd && now() < 3600) {
      if (!own()->getEnableActionArr().empty()) tapPass();
      run(0.05);
      if (number() != seen) {
        seen = number();
        quietSince = now();
      }
      if (now() - quietSince > 30) {
        ADD_FAILURE() << "nothing moves after action " << seen << ": " << last()->toTable().dump() << " status "
                      << round()->getStatus() << " remain " << round()->getRemainCount() << " own "
                      << own()->toTable().dump();
        return false;
      }
    }
    return round()->getStatus() == kSeatEnd;
  }

  void settle() {
    for (int i = 0; i < 400 && manager_->getIsActioning(); ++i) run(0.05);
  }
  static void run(double seconds) {
    const double until = now() + seconds;
    while (now() < until - 1e-6) pf::Director::getInstance().getScheduler().update(0.01f);
  }
  static double now() { return pf::Director::getInstance().getScheduler().getTime(); }
  static AiManager& ai() { return AiManager::getInstance(); }

  std::shared_ptr<SeatData> round() const { return manager_->getSeatData(); }
  std::shared_ptr<SeatPlayerCardsData> own() const { return round()->getPlayerCardsDataWithUid(uids_[0]); }
  SeatActionDataPtr last() const { return round()->getLastActionData(); }
  int ownUid() const { return uids_[0]; }
  // The number of the last applied action.
  int number() const { return last() ? last()->getNumber() : 0; }
  const std::vector<std::string>& debugLines() const { return debugLines_; }
  // The round's settlement was announced (a weak game's waits for the server's settle message).
  bool settled() const { return settled_; }

 private:
  const Case& case_;
  std::vector<int> uids_;
  std::shared_ptr<SeatManager> manager_;
  std::unique_ptr<SeatManagerAiDriver> driver_;
  bool settled_ = false;
  std::vector<std::string> debugLines_;
};

class ReadySeatPassTest : public AiRoundTest {
 protected:
  void SetUp() override {
    AiRoundTest::SetUp();
    // Requests are encoded even when no socket is open: the message schemas must be there.
    testsupport::useSourceResources();
    setNetServices(std::make_shared<LoggedIn>());
  }
  void TearDown() override {
    AiManager::reset();
    setNetServices(nullptr);
    AiRoundTest::TearDown();
  }

  // One case on a fresh clock and bus; its fatal failures end only that case.
  void playCase(const Case& c) {
    pf::Director::reset();
    resetMsgManager();
    AiManager::reset();
    pf::setRandom(std::make_shared<pf::Random>(20270112));
    ReadyPassTable table(c, dir.str() + "vk_seat_data.dat");
    std::vector<std::vector<int>> tiles;
    for (const std::string& hand : c.hands) tiles.push_back(ids(hand));
    ASSERT_NO_FATAL_FAILURE(table.deal(seatTable(table.uids(), tiles, table.uids()[0], gameStart())));
    for (const Move& m : c.moves) ASSERT_NO_FATAL_FAILURE(table.play(m));
    ASSERT_EQ(table.own()->getEnableActionArr(), c.offers);
    ASSERT_TRUE(table.own()->getOnlyEnableDiscardDrawCard()) << "the own seat may only let its drawn tile go";
    const int drawn = table.own()->getDrawCardData()->getId();

    // The scheduler looks at the table and leaves the choice to the player, who thinks half a second.
    ReadyPassTable::ai().startGameAi();
    const int number = table.number();
    ReadyPassTable::run(0.5);
    ASSERT_EQ(table.number(), number) << "nothing is played for the own seat before it answers";

    table.tapPass();
    for (int i = 0; i < 20 && table.number() == number; ++i) ReadyPassTable::run(0.05);
    ASSERT_EQ(table.number(), number + 1) << "the pass is followed by the own discard within a second";
    EXPECT_EQ(table.last()->getUid(), table.ownUid());
    EXPECT_EQ(table.last()->getAction(), A::kDiscard) << table.last()->toTable().dump();
    ASSERT_NE(table.last()->getFirstCard(), nullptr);
    EXPECT_EQ(table.last()->getFirstCard()->getId(), drawn) << "the drawn tile goes out";

    EXPECT_TRUE(table.playOnToTheEnd());
    if (isSingle(c.hall)) {
      EXPECT_TRUE(table.settled()) << "the settlement is announced";
    }
    EXPECT_TRUE(table.debugLines().empty()) << table.debugLines().front();
  }
  testsupport::TempDir dir;
};

TEST_F(ReadySeatPassTest, ThePassedDrawnTileGoesOutByItselfAndTheRoundPlaysToItsEnd) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    playCase(c);
  }
}

}  // namespace
}  // namespace mj::aitest
