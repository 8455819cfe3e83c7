// What a table screen makes of the pushes every screen answers: a private-room invitation, a new
// title, achievement or level, gold that items bring and a lost connection, against the loopback
// server. A round under way is never covered by them; between rounds the rewards show a second later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/title/TitleManager.h"
#include "services/utils/MsgManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/ChargeStatusConfig.h"
#include "ui/controllers/GoldTableFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/views/LoadingRootLayer.h"

namespace mj::fixture {
namespace {

using testsupport::BusRecorder;

class TableBaseHandlersTest : public GoldTableFixture {
 protected:
  void SetUp() override {
    GoldTableFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(logInWithGold());
  }
  static bool isOpen(int id) {
    const auto open = testsupport::openDialogIds(table());
    return std::find(open.begin(), open.end(), id) != open.end();
  }
  std::size_t wearRequests() const { return server->receivedNamed(REQUEST_USER_SETTING_INFO).size(); }
  // The round of the open table dealt, once.
  void startTheRound() {
    if (OwnSeatPlay::round()) return;
    ASSERT_TRUE(gMgr().getGameOnlineManager()->startGame());
    ASSERT_TRUE(framesUntil([&] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000));
  }
  // The server raises the level: experience comes in, the client asks for its profile again.
  void gainALevel() {
    ++level;
    server->push(ON_USER_ITEMS, {{"uid", kOwn}, {"items", {{{"id", ItemId::kExp}, {"count", 900}, {"add", 100}}}}});
  }
};

TEST_F(TableBaseHandlersTest, AnInvitationIntoAPrivateRoomOpensNothingAtTheTable) {
  ASSERT_NO_FATAL_FAILURE(enterTheTable());
  for (const char* when : {"between rounds", "during a round"}) {
    SCOPED_TRACE(when);
    server->push(ON_PRIVATE_INVITE_ENTER_ROOM, {{"fromuid", 1000002}, {"fromname", "房主"}, {"position", 2}});
    frames(1);
    EXPECT_FALSE(isOpen(AlertId::kPrivateInvite));
    ASSERT_NO_FATAL_FAILURE(startTheRound());
  }
}

TEST_F(TableBaseHandlersTest, ANewTitleDuringTheRoundShowsNothingAndIsNotWornByItself) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  const std::size_t wears = wearRequests();
  server->push(ON_TITLE, {{"title", {101}}});
  frames(2);
  EXPECT_FALSE(isOpen(AlertId::kCompleteTitle));
  EXPECT_EQ(wearRequests(), wears);
  ASSERT_TRUE(gMgr().getTitleManager()->getNewTitleList().has_value());
  EXPECT_EQ(*gMgr().getTitleManager()->getNewTitleList(), std::vector<int>{101}) << "kept for later";
}

TEST_F(TableBaseHandlersTest, BetweenRoundsANewTitleOpensItsDialogASecondLaterAndIsNotWornByItself) {
  ASSERT_NO_FATAL_FAILURE(enterTheTable());
  const std::size_t wears = wearRequests();
  BusRecorder pushes({TitleManager::kPushEvent});
  server->push(ON_TITLE, {{"title", {101}}});
  ASSERT_TRUE(framesUntil([&] { return !pushes.events.empty(); }));
  frames(0.9);
  EXPECT_FALSE(isOpen(AlertId::kCompleteTitle)) << "not yet";
  frames(0.2);
  EXPECT_TRUE(isOpen(AlertId::kCompleteTitle));
  EXPECT_EQ(wearRequests(), wears);
}

TEST_F(TableBaseHandlersTest, ANewLevelShowsItsDialogOnlyBetweenRounds) {
  ASSERT_NO_FATAL_FAILURE(enterTheTable());
  for (const bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "during a round" : "between rounds");
    BusRecorder levels({EVENT_DID_LEVEL_UP});
    gainALevel();
    ASSERT_TRUE(framesUntil([&] { return !levels.events.empty(); }));
    frames(0.1);
    EXPECT_EQ(isOpen(AlertId::kLevelUp), !playing);
    table().getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.5);
    ASSERT_NO_FATAL_FAILURE(startTheRound());
  }
}

TEST_F(TableBaseHandlersTest, AnAchievementIsTakenFromItsQueueOnlyBetweenRounds) {
  ASSERT_NO_FATAL_FAILURE(enterTheTable());
  const auto achievements = gMgr().getAchievementManager();
  ASSERT_GE(achievements->getAllAchievementData().size(), 2u) << "the achievement table is loaded";
  for (const bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "during a round" : "between rounds");
    const int id = achievements->getAllAchievementData()[playing ? 1 : 0]->getId();
    BusRecorder pushes({AchievementManager::kPushEvent});
    server->push(ON_USR_ACHIEVEMENT, {{"id", id}});
    ASSERT_TRUE(framesUntil([&] { return !pushes.events.empty(); }));
    const auto& waiting = achievements->getNewAchievementList();
    EXPECT_EQ(waiting.has_value() && !waiting->empty(), playing) << "shown, and so taken from the queue, between rounds";
    ASSERT_NO_FATAL_FAILURE(startTheRound());
  }
}

// An item push that brings gold while the own seat must top up to go on (a Sichuan seat that ran
// out of gold) tells the server at once whether the seat goes on; other items do not.
TEST_F(TableBaseHandlersTest, AnItemPushThatBringsGoldMidRoundSettlesTheOwnChargeState) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  const auto own = OwnSeatPlay::round()->getPlayerCardsDataWithUid(kOwn);
  struct Case {
    const char* what;
    int item;
    int add;
    std::size_t confirms;
  };
  const Case cases[] = {{"gold added", ItemId::kGold, 500, 1}, {"gold taken", ItemId::kGold, -500, 0}, {"diamonds added", ItemId::kDiamond, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own->setChargeStatus(ChargeStatus::kCharge);
    const std::size_t before = server->receivedNamed(REQUEST_SEAT_CONFIRM_LOSE).size();
    server->push(ON_USER_ITEMS, {{"uid", kOwn}, {"items", {{{"id", c.item}, {"count", 1000}, {"add", c.add}}}}});
    frames(1);
    EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_CONFIRM_LOSE).size() - before, c.confirms);
  }
}

// The network's failures are not the single-play table's: no dialog, no connecting indicator, and
// the indicator of a purchase waiting for its answer stays up.
TEST_F(TableBaseHandlersTest, ALostConnectionShowsNoDialogAtASinglePlayTable) {
  gMgr().getUserManager()->setBean(40000);
  ASSERT_EQ(gMgr().getGameSingleManager()->enterRoomWithId(102, 1023, false), 0);
  ASSERT_TRUE(app_->enterScene("GameSingleScene", std::nullopt, "", 0));
  frames(0.5);
  ASSERT_TRUE(gMgr().getGameSingleManager()->startGame());
  frames(0.5);
  const auto loading = table().getLoadingRootLayer();
  LoadingParams payment;
  payment.text = "正在支付...";
  const auto paying = loading->showLoading(payment);
  ASSERT_NE(paying, nullptr);
  const auto networkError = [] {
    return isOpen(AlertId::kNetworkError) || isOpen(AlertId::kNetworkErrorNoHome) || isOpen(AlertId::kNetworkErrorNoSingle);
  };
  BusRecorder closes({EVENT_SOCKET_CLOSE});
  server->dropClient();
  ASSERT_TRUE(framesUntil([&] { return !closes.events.empty(); }));
  EXPECT_FALSE(networkError());
  EXPECT_EQ(loading->getLoadingLayer().get(), paying.get());
  frames(1);
  EXPECT_FALSE(networkError());
  // The other failures the network layer announces leave the table alike.
  const std::pair<const char*, pf::Table> failures[] = {
      {EVENT_SOCKET_CONNECT_FAIL, pf::Table::object()},
      {EVENT_HTTP_REQUEST_FAIL, {{"code", 500}}},
      {EVENT_RECONNECT_TIMEOUT, pf::Table::object()},
      {EVENT_NETWORK_STATUS_CHANGE, {{"status", 1}}},
  };
  for (const auto& [event, payload] : failures) {
    SCOPED_TRACE(event);
    sendMsg(event, payload);
    frames(0.2);
    EXPECT_FALSE(networkError());
    EXPECT_EQ(loading->getLoadingLayer().get(), paying.get());
  }
}

}  // namespace
}  // namespace mj::fixture
