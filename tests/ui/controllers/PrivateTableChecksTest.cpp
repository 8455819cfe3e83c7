// The private table's money checks before a series is set or agreed to and before the next game:
// hearts (bought with diamonds when auto-pay is on), gold against the room's minimum, and debt,
// with hearts, diamonds, gold and debt as the loopback private-room service reports them over the
// real socket.
#include <gtest/gtest.h>

#include "platform/engine/EventDispatcher.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/VKData.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "support/BackKey.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/PrivateGoldAlertLayer.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"

namespace mj::fixture {
namespace {

constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
constexpr int kNone = -1;  // no dialog
constexpr int kRoomMin2000 = 4021, kRoomMin10000 = 4022, kRoomMin60000 = 4024;

class PrivateTableChecksTest : public PrivateTableFixture {
 protected:
  // What the server holds of the own player, and the client learning it from the heart answer
  // and the gold push.
  void wallet(int hearts, long long diamonds, long long owe = 0) {
    service->setHeart(kOwn, hearts);
    service->setDiamond(kOwn, diamonds);
    service->setOwe(kOwn, owe);
    service->pushGold(kOwn);
    gMgr().getPrivateHallManager()->requestHeartInfo();
    ASSERT_TRUE(framesUntil([&] {
      return gMgr().getPrivateHallManager()->getHeart() == hearts && gMgr().getUserManager()->getDiamond() == diamonds &&
             gMgr().getPrivateManager()->getOwe(kOwn) == owe;
    }));
  }
  static void autoPay(bool on) { VKData()[kAutoPay] = on; }
  // The one dialog open (its number, kNone for none), its goods and reason when it is an offer.
  struct Opened {
    Opened(int id = kNone, int goods = 0, std::string reason = {}) : id(id), goods(goods), reason(std::move(reason)) {}
    int id;
    int goods;
    std::string reason;
  };
  Opened opened() const {
    const auto& open = table()->getAlertRootLayer()->getAlertArr();
    if (open.empty()) return {};
    EXPECT_EQ(open.size(), 1u);
    Opened shown(open.back()->getId().value_or(0));
    if (auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(open.back())) {
      shown.goods = offer->getGoodsData() ? offer->getGoodsData()->getId() : 0;
      shown.reason = offer->getReason().value_or("");
    }
    return shown;
  }
  // The dialog open is the one expected; an offer with its goods and reason when they are given.
  void expectOpened(const Opened& expected) const {
    const Opened dialog = opened();
    EXPECT_EQ(dialog.id, expected.id);
    if (expected.goods) {
      EXPECT_EQ(dialog.goods, expected.goods);
      EXPECT_EQ(dialog.reason, expected.reason);
    }
  }
  void closeDialogs() {
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.05);
  }
  // The auto-pay settings and series answers the server got since a count of requests.
  std::vector<testsupport::LoopbackGameServer::Received> answersSince(std::size_t from) const {
    std::vector<testsupport::LoopbackGameServer::Received> found;
    const auto& all = server->received();
    for (std::size_t i = from; i < all.size(); ++i) {
      if (all[i].name == REQUEST_PRIVATE_SETTING_ROOM || all[i].name == REQUEST_PRIVATE_DEAL_SETTING_GAME) found.push_back(all[i]);
    }
    return found;
  }
  // The server stops taking connections and drops the client's.
  void cutConnection() {
    server->stopListening();
    server->closeClient();
    ASSERT_TRUE(framesUntil([] { return !gMgr().getLoginManager()->getIsLogin(); }));
  }
  static pf::Table choice(int games, int payType, int roomId = kRoomMin2000) {
    return {{"deposite", 1000}, {"playType", 2}, {"gameNum", games}, {"payType", payType}, {"autopay", true}, {"roomId", roomId}};
  }
};

// The host's choice in the setup dialog: hearts for 8 games at 2 a game, times four seats when he
// pays for all; gold less debt against the room's minimum; then the debt.
TEST_F(PrivateTableChecksTest, TheHostsChoiceIsSentOnlyWhenHeartsGoldAndDebtAllowIt) {
  service->setPlayCost(2);
  makeFriends(3);
  ASSERT_NO_FATAL_FAILURE(fillDesk(kOwn, {kFriend1, kFriend1 + 1, kFriend1 + 2}));
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  ASSERT_EQ(gMgr().getPrivateManager()->getPlayCostConfig(), 2);
  const int hostPays = PrivateTableController::kHostPaysAll, eachPays = PrivateTableController::kEachPays;
  const struct {
    const char* what;
    int hearts;
    long long diamonds, owe;
    bool autoPay;
    pf::Table choice;
    bool sent;
    Opened dialog;
  } cases[] = {
      {"host pays: 64 hearts held are enough", 64, 0, 0, true, choice(8, hostPays), true, {}},
      {"host pays: 63 are not", 63, 0, 0, false, choice(8, hostPays), false, {AlertId::kPrivateDiamondNoEnough}},
      {"each pays: 16 for the host", 16, 0, 0, false, choice(8, eachPays), true, {}},
      {"10 short, auto-pay, 19 diamonds", 54, 19, 0, true, choice(8, hostPays), false,
       {AlertId::kPrivateDiamondNoEnough, 221, "牌友房-钻石不足"}},
      {"10 short, auto-pay, 20 diamonds buy them", 54, 20, 0, true, choice(8, hostPays), true, {}},
      // The offer covers all 64 hearts: 34 short takes the largest pack (30), not the 10-heart one.
      {"34 short, no auto-pay, diamonds enough", 30, 100, 0, false, choice(8, hostPays), false,
       {AlertId::kPrivateHeartNoEnough, 2002, "牌友房-体力不足"}},
      // 5000 gold less 40000 owed is under 60000: the offer is for 100000, 95000 more than held, which
      // takes the 160000 goods (the minimum alone would take the 85000 one).
      {"spendable gold under the minimum", 64, 0, 40000, true, choice(8, hostPays, kRoomMin60000), false,
       {AlertId::kPrivateGoldNoEnough, 205, "牌友房-牌局设定-金币不足"}},
      {"gold enough but a debt", 64, 0, 1000, true, choice(8, hostPays), false, {AlertId::kPrivateGoldAlertLayer}},
      {"no round count", 64, 0, 0, true, choice(0, hostPays), false, {}},
      {"no room for the stake and variant", 64, 0, 0, true, choice(8, hostPays, 0), false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(wallet(c.hearts, c.diamonds, c.owe));
    autoPay(c.autoPay);
    const std::size_t before = sent(REQUEST_PRIVATE_SETTING_GAME_INFO);
    EXPECT_EQ(table()->confirmGameSetting(c.choice), c.sent);
    frames(0.1);
    ASSERT_EQ(sent(REQUEST_PRIVATE_SETTING_GAME_INFO), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(lastSent(REQUEST_PRIVATE_SETTING_GAME_INFO)["roundNum"], c.choice["gameNum"]);
      EXPECT_EQ(lastSent(REQUEST_PRIVATE_SETTING_GAME_INFO)["payType"], c.choice["payType"]);
    }
    expectOpened(c.dialog);
    closeDialogs();
  }
}

// The host's start button opens the setup dialog with the play cost and the round choices of the
// server's configuration; its close brings the start button back, its confirm sends the series.
TEST_F(PrivateTableChecksTest, TheStartButtonOpensTheSetupWhoseConfirmSendsTheSeries) {
  service->setRoundOptions({4, 8, 16, 24});
  makeFriends(3);
  ASSERT_NO_FATAL_FAILURE(fillDesk(kOwn, {kFriend1, kFriend1 + 1, kFriend1 + 2}));
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  ASSERT_NO_FATAL_FAILURE(wallet(16 * 4, 0));
  table()->changeState(st(PrivateRoomStatus::kSetting));
  const auto setup = [] {
    const auto& open = table()->getAlertRootLayer()->getAlertArr();
    return open.empty() ? nullptr : std::dynamic_pointer_cast<GameSettingAlertLayer>(open.back());
  };
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirm" : "close");
    ASSERT_TRUE(shown(ui().getTurnStartButton()));
    testsupport::tap(*ui().getTurnStartButton());
    frames(0.3);
    ASSERT_NE(setup(), nullptr);
    EXPECT_FALSE(shown(ui().getTurnStartButton()));
    using G = GameSettingAlertLayer;
    ASSERT_EQ(setup()->getButtons(G::kGameNum).size(), 4u) << "the server's round choices";
    EXPECT_EQ(setup()->getPlayCost(), testsupport::LoopbackPrivateRoomService::kHeartPlay);
    if (!confirm) {
      testsupport::tap(*setup()->getFrameNode()->getCloseNode());
      frames(0.3);
      EXPECT_EQ(setup(), nullptr);
      EXPECT_TRUE(shown(ui().getTurnStartButton()));
      continue;
    }
    setup()->selectButton(G::kGameNum, setup()->getButtons(G::kGameNum)[2]);
    setup()->selectButton(G::kPayType, setup()->getButtons(G::kPayType)[0]);
    const std::size_t before = sent(REQUEST_PRIVATE_SETTING_GAME_INFO);
    testsupport::tap(*setup()->getConfirmButton());
    ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(PrivateRoomStatus::kComfirm); }));
    EXPECT_EQ(setup(), nullptr);
    ASSERT_EQ(sent(REQUEST_PRIVATE_SETTING_GAME_INFO), before + 1);
    EXPECT_EQ(lastSent(REQUEST_PRIVATE_SETTING_GAME_INFO)["roundNum"], 16);
    EXPECT_EQ(lastSent(REQUEST_PRIVATE_SETTING_GAME_INFO)["payType"], 0);
    EXPECT_EQ(service->settingOf(kOwn)["roundNum"], 16);
  }
}

// The server counts the hearts too: when it refuses the setting the host can start again, and the
// counter learns the hearts it counts.
TEST_F(PrivateTableChecksTest, ASettingTheServerRefusesBringsTheStartButtonBack) {
  makeFriends(3);
  ASSERT_NO_FATAL_FAILURE(fillDesk(kOwn, {kFriend1, kFriend1 + 1, kFriend1 + 2}));
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  ASSERT_NO_FATAL_FAILURE(wallet(16, 0));
  service->setHeart(kOwn, 3);  // spent elsewhere, unknown to the client
  table()->changeState(st(PrivateRoomStatus::kSetting));
  table()->onTurnStartOnClicked(*table()->getPrivateTableRootLayer());
  ASSERT_FALSE(shown(ui().getTurnStartButton()));
  ASSERT_TRUE(table()->confirmGameSetting(choice(4, PrivateTableController::kHostPaysAll)));
  ASSERT_TRUE(framesUntil([&] { return shown(ui().getTurnStartButton()); }));
  EXPECT_EQ(table()->getRoomStatus(), st(PrivateRoomStatus::kSetting));
  ASSERT_TRUE(framesUntil([] { return gMgr().getPrivateHallManager()->getHeart() == 3; }));
}

// A seated player agreeing to the host's series: his own hearts only when each pays, then his gold
// against the room's minimum, then his debt.
TEST_F(PrivateTableChecksTest, AgreeingChecksOwnHeartsOnlyWhenEachPaysThenGoldThenDebt) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  const struct {
    const char* what;
    int payType;
    int hearts;
    long long diamonds, owe;
    bool autoPay;
    long long targetHeart, targetGold;
    bool sent;
    Opened dialog;
  } cases[] = {
      {"host pays, no hearts held", 0, 0, 0, 0, false, 16, 2000, true, {}},
      {"each pays, 3 short, auto-pay, 6 diamonds", 1, 13, 6, 0, true, 16, 2000, true, {}},
      {"each pays, 3 short, auto-pay, 5 diamonds", 1, 13, 5, 0, true, 16, 2000, false,
       {AlertId::kPrivateDiamondNoEnough, 221, "牌友房-钻石不足"}},
      {"each pays, 3 short, no auto-pay", 1, 13, 60, 0, false, 16, 2000, false, {AlertId::kPrivateHeartNoEnough}},
      {"gold under the minimum", 0, 0, 0, 0, true, 0, 10000, false,
       {AlertId::kPrivateGoldNoEnough, 201, "牌友房-牌局开局时-金币不足"}},
      {"the minimum held but a debt", 0, 0, 0, 1000, true, 0, 2000, false, {AlertId::kPrivateGoldAlertLayer}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(service->setSeries(kHost, 8, kRoomMin2000, c.payType), 200);
    ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(PrivateRoomStatus::kComfirm); }));
    closeDialogs();  // the confirmation the setting opened
    ASSERT_NO_FATAL_FAILURE(wallet(c.hearts, c.diamonds, c.owe));
    autoPay(c.autoPay);
    const std::size_t before = sent(REQUEST_PRIVATE_DEAL_SETTING_GAME);
    EXPECT_EQ(table()->agreeGameSetting(c.autoPay, c.targetHeart, c.targetGold), c.sent);
    frames(0.1);
    ASSERT_EQ(sent(REQUEST_PRIVATE_DEAL_SETTING_GAME), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEAL_SETTING_GAME)["confirm"], true);
    }
    expectOpened(c.dialog);
    closeDialogs();
  }
}

// The box's new choice reaches the server before the answer, agreeing or refusing, and is kept only
// once its request went out.
TEST_F(PrivateTableChecksTest, AChangedAutoPayChoiceGoesOutBeforeTheAnswer) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "agree" : "refuse");
    ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin2000, 0), 200);
    ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(PrivateRoomStatus::kComfirm); }));
    autoPay(true);
    const std::size_t from = server->received().size();
    if (agree) {
      EXPECT_TRUE(table()->agreeGameSetting(false, 0, 0));
    } else {
      table()->refuseGameSetting(false);
    }
    ASSERT_TRUE(framesUntil([&] { return answersSince(from).size() == 2; }));
    const auto received = answersSince(from);
    EXPECT_EQ(received[0].name, REQUEST_PRIVATE_SETTING_ROOM);
    EXPECT_EQ(received[0].record, (pf::Table{{"uid", kOwn}, {"autopay", false}}));
    EXPECT_EQ(received[1].name, REQUEST_PRIVATE_DEAL_SETTING_GAME);
    EXPECT_EQ(received[1].record["confirm"], agree);
    EXPECT_EQ(VKData()[kAutoPay], false);
    EXPECT_EQ(service->autopayOf(kOwn), false);
    // An unchanged box sends no setting.
    const std::size_t settings = sent(REQUEST_PRIVATE_SETTING_ROOM);
    table()->refuseGameSetting(false);
    frames(0.1);
    EXPECT_EQ(sent(REQUEST_PRIVATE_SETTING_ROOM), settings);
  }
}

// Through the dialog the setting opens: "同  意" with too little gold leaves it open under the gold
// offer; with the gold the agreement goes out and it closes. The back key leaves it open.
TEST_F(PrivateTableChecksTest, TheConfirmationDialogStaysUntilTheChecksPass) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  const auto confirmation = [] {
    return std::dynamic_pointer_cast<GameSettingConfirmAlertLayer>(
        table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateGameSettingConfirm));
  };
  ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin10000, 0), 200);
  ASSERT_TRUE(framesUntil([&] { return confirmation() != nullptr; }));
  frames(0.3);
  EXPECT_EQ(confirmation()->getTargetGold(), 10000);
  EXPECT_NE(confirmation()->getGoldWarningLabel(), nullptr) << "5000 gold of 10000";
  testsupport::pressBackKey();
  frames(0.3);
  ASSERT_NE(confirmation(), nullptr);
  ASSERT_NE(table(), nullptr) << "the key went to the dialog, not the table";
  testsupport::tap(*confirmation()->getAgreeButton());
  frames(0.3);
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_EQ(table()->getAlertRootLayer()->getAlertArr().back()->getId(), AlertId::kPrivateGoldNoEnough);
  EXPECT_EQ(sent(REQUEST_PRIVATE_DEAL_SETTING_GAME), 0u);
  table()->getAlertRootLayer()->getAlertArr().back()->hide(false);
  frames(0.1);
  testsupport::tap(*confirmation()->getRefuseButton());
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(PrivateRoomStatus::kSetting); }));
  ASSERT_EQ(sent(REQUEST_PRIVATE_DEAL_SETTING_GAME), 1u);
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEAL_SETTING_GAME)["confirm"], false);
  EXPECT_EQ(confirmation(), nullptr);
  // A room the gold suffices for.
  ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin2000, 0), 200);
  ASSERT_TRUE(framesUntil([&] { return confirmation() != nullptr; }));
  frames(0.3);
  testsupport::screenshot("private_table_confirmation");
  testsupport::tap(*confirmation()->getAgreeButton());
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_DEAL_SETTING_GAME) == 2; }));
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEAL_SETTING_GAME)["confirm"], true);
  frames(0.3);
  EXPECT_EQ(confirmation(), nullptr);
}

// Once the checks pass, "确  定" of the setup and "同  意" of the confirmation close their dialog
// whether or not the request could go out: without the connection nothing is sent and the
// dialog is gone all the same (the re-entry after the reconnect redraws the desk).
TEST_F(PrivateTableChecksTest, PassedChecksCloseTheSetupAlsoWhenTheSettingCannotGoOut) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  ASSERT_NO_FATAL_FAILURE(wallet(64, 0));
  table()->changeState(st(PrivateRoomStatus::kSetting));
  testsupport::tap(*ui().getTurnStartButton());
  frames(0.3);
  const auto setup = std::dynamic_pointer_cast<GameSettingAlertLayer>(table()->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(setup, nullptr);
  ASSERT_NO_FATAL_FAILURE(cutConnection());
  testsupport::tap(*setup->getConfirmButton());
  frames(0.3);
  EXPECT_EQ(sent(REQUEST_PRIVATE_SETTING_GAME_INFO), 0u);
  EXPECT_FALSE(setup->getParent()) << "the setup closed";
}

TEST_F(PrivateTableChecksTest, PassedChecksCloseTheConfirmationAlsoWhenTheAgreementCannotGoOut) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  ASSERT_NO_FATAL_FAILURE(wallet(64, 0));
  const auto confirmation = [] {
    return std::dynamic_pointer_cast<GameSettingConfirmAlertLayer>(
        table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateGameSettingConfirm));
  };
  ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin2000, 0), 200);
  ASSERT_TRUE(framesUntil([&] { return confirmation() != nullptr; }));
  frames(0.3);
  const auto shown = confirmation();
  ASSERT_NO_FATAL_FAILURE(cutConnection());
  testsupport::tap(*shown->getAgreeButton());
  frames(0.3);
  EXPECT_EQ(sent(REQUEST_PRIVATE_DEAL_SETTING_GAME), 0u);
  EXPECT_FALSE(shown->getParent()) << "the confirmation closed";
}

// The confirmation may open before the heart answer: the answer that makes the hearts suffice
// opens it again without its warning, and one that changes nothing leaves the player's box alone.
TEST_F(PrivateTableChecksTest, TheHeartAnswerCorrectsAnOpenConfirmationsWarning) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  ASSERT_NO_FATAL_FAILURE(wallet(0, 0));
  const auto confirmation = [] {
    return std::dynamic_pointer_cast<GameSettingConfirmAlertLayer>(
        table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateGameSettingConfirm));
  };
  ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin2000, PrivateTableController::kEachPays), 200);
  ASSERT_TRUE(framesUntil([&] { return confirmation() != nullptr; }));
  frames(0.3);
  ASSERT_FALSE(confirmation()->getIsHeartEnough());
  ASSERT_NE(confirmation()->getHeartWarningLabel(), nullptr);

  // Learnt late: 40 hearts.
  service->setHeart(kOwn, 40);
  gMgr().getPrivateHallManager()->requestHeartInfo();
  ASSERT_TRUE(framesUntil([&] { return confirmation() && confirmation()->getIsHeartEnough(); }));
  frames(0.3);
  EXPECT_EQ(confirmation()->getHeartWarningLabel(), nullptr);

  // The same hearts again: the dialog the player is looking at stays as he left it.
  const auto shown = confirmation();
  testsupport::tap(*shown->getConfirmButton());
  const bool ticked = shown->getConfirmButton()->getConfirm();
  gMgr().getPrivateHallManager()->requestHeartInfo();
  frames(0.5);
  EXPECT_EQ(confirmation(), shown);
  EXPECT_EQ(shown->getConfirmButton()->getConfirm(), ticked);
}

// The continue button between games: a debt above the net gold asks for gold first, a smaller debt
// for paying it back; without debt the ready goes out and the button hides.
TEST_F(PrivateTableChecksTest, ContinuingNeedsNetGoldAboveTheDebtAndNoDebt) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin2000, 0), 200);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(PrivateRoomStatus::kComfirm); }));
  closeDialogs();
  const struct {
    const char* what;
    long long serverGold, owe;
    bool ready;
    Opened dialog;
  } cases[] = {
      // Net gold 1000 - 40000 = -39000, lack 79000 above the base 1000: the offer is for 5000 + 79000,
      // which takes the 85000 goods (the debt alone would take the 45000 one).
      {"a debt above the net gold", 1000, 40000, false, {AlertId::kPrivateGoldNoEnough, 204, "牌友房-破产"}},
      {"a debt the gold covers", 5000, 1000, false, {AlertId::kPrivateGoldAlertLayer}},
      {"no debt", 5000, 0, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    service->setGold(kOwn, c.serverGold);
    ASSERT_NO_FATAL_FAILURE(wallet(10, 0, c.owe));
    table()->changeState(st(PrivateRoomStatus::kRoundOver), true);
    ASSERT_TRUE(shown(ui().getContinueButton()));
    const std::size_t before = sent(REQUSET_PRIVATE_READY);
    table()->turnContinueOnClicked(*ui().getContinueButton());
    frames(0.1);
    EXPECT_EQ(sent(REQUSET_PRIVATE_READY), before + (c.ready ? 1 : 0));
    EXPECT_EQ(shown(ui().getContinueButton()), !c.ready);
    expectOpened(c.dialog);
    closeDialogs();
  }
}

// The debt dialog's settle pays the debt back; the answer is confirmed with the amount that was
// owed when the payback was asked for.
TEST_F(PrivateTableChecksTest, PayingTheDebtBackAtTheTableToastsTheAmountOwed) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  service->setGold(kOwn, 5000);
  ASSERT_NO_FATAL_FAILURE(wallet(10, 0, 1000));
  table()->changeState(st(PrivateRoomStatus::kRoundOver), true);
  table()->turnContinueOnClicked(*ui().getContinueButton());
  frames(0.1);
  const auto debt = std::dynamic_pointer_cast<PrivateGoldAlertLayer>(
      table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateGoldAlertLayer));
  ASSERT_NE(debt, nullptr);
  const std::size_t before = sent(REQUSET_PRIVATE_PAYBACK);
  debt->settleOnClicked();
  const std::string paid = "您支付了1000金币，上个牌局欠款已结清";
  ASSERT_TRUE(framesUntil([&] { return !tableToasts().empty() && tableToasts().back() == paid; }));
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), before + 1);
}

// The server also holds the gold against the room's minimum: its refusal of the ready brings the
// button back with the offer of that gold, though the player owes nothing.
TEST_F(PrivateTableChecksTest, AReadyRefusedForGoldOffersTheRoomsMinimum) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  ASSERT_EQ(service->setSeries(kHost, 4, kRoomMin10000, 0), 200);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(PrivateRoomStatus::kComfirm); }));
  closeDialogs();
  service->setRoomMinimum(kRoomMin10000, 10000);
  service->setRoomState(kHost, st(PrivateRoomStatus::kRoundOver), 2);
  table()->changeState(st(PrivateRoomStatus::kRoundOver), true);
  const std::size_t before = sent(REQUSET_PRIVATE_READY);
  table()->turnContinueOnClicked(*ui().getContinueButton());
  EXPECT_FALSE(shown(ui().getContinueButton())) << "the ready went out";
  ASSERT_TRUE(framesUntil([&] { return shown(ui().getContinueButton()); }));
  EXPECT_EQ(sent(REQUSET_PRIVATE_READY), before + 1);
  const Opened dialog = opened();
  EXPECT_EQ(dialog.id, AlertId::kPrivateGoldNoEnough);
  EXPECT_EQ(dialog.goods, 201) << "5000 more for the 10000";
  EXPECT_EQ(dialog.reason, "牌友房-破产");
}

}  // namespace
}  // namespace mj::fixture
