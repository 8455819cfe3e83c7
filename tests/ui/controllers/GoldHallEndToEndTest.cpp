// The gold tables of the local hall as the player meets them: the running client over the real
// socket to the hall's whole world. A round is played to its settlement and the new gold shows in
// the home screen's header at once; every online hall deals and settles a round that the own
// seat's auto-play plays out. The table's own bookkeeping follows the rounds: relief is asked for
// after a round when none is left to claim, a new round drops the last round's offers, a refused
// broke offer counts once, and the back key during a round asks before it leaves. A gold round
// followed by a series in the player's own room: that room's table then takes his requests. A
// lifted ready tile shows its waits, with their points while the player wears the book for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/relief/ReliefManager.h"
#include "services/network/ProtoConfig.h"
#include "support/BackKey.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/controllers/PrivateHallController.h"
#include "ui/controllers/PrivateTableController.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/scenes/SceneBase.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatTingGroupNode.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/game/table/SeatCenterNode.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/pay/PayFailAlertLayer.h"
#include "ui/views/pay/PayTypePickerLayer.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/PrivateHallRootLayer.h"
#include "ui/views/private/RoomSpriteNode.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatData.h"
#include "ui/controllers/HallClientFixture.h"
#include "ui/controllers/OwnSeatPlay.h"

namespace mj::fixture {
namespace {

// A player of the local hall at its gold tables; each case logs in itself.
class GoldHallTables : public HallClientFixture {
 protected:
  static std::shared_ptr<SeatData> round() { return OwnSeatPlay::round(); }
  // The hall's room that fits the gold is entered and the round dealt.
  void sitDown(int hallId) {
    auto online = gMgr().getGameOnlineManager();
    ASSERT_EQ(online->quickEnterRoomWithHallId(hallId, true).value_or(-2), 0) << "a room of hall " << hallId << " fits";
    ASSERT_TRUE(app_->enterScene("GameOnlineScene", std::nullopt, "", 0));
    frames(0.5);
    const auto before = round();
    ASSERT_TRUE(online->startGame());
    ASSERT_TRUE(framesUntil([&] { return round() != nullptr && round() != before; })) << "the start of a round";
  }
  // The round has ended and its settlement came: the player's gold is the hall's. Frames of a
  // quarter second: a Sichuan round played to the wall's end takes minutes of the table's time.
  void waitForTheSettlement(int maxFrames) {
    int frame = 0;
    while (!(round() && round()->getStatus() == kSeatEnd) && frame++ < maxFrames) this->frame(0.25f);
    ASSERT_TRUE(round() && round()->getStatus() == kSeatEnd) << refereeState() << " after " << frame << " frames";
    ASSERT_TRUE(framesUntil([this] { return gMgr().getUserManager()->getGold() == hallGold(); }));
  }
  std::string refereeState() const {
    const auto* referee = hall->goldHall().refereeOf(kOwn);
    if (!referee) return "no table";
    return "action " + std::to_string(referee->getNumber()) + ", awaited " + std::to_string(referee->getAwaited().value_or(0)) +
           ", own seat hosted " + std::to_string(referee->isHosted(kOwn).value_or(false)) + ", client's last " +
           (round() && round()->getLastActionData() ? round()->getLastActionData()->tostring() : std::string("none"));
  }
  // Frames of `dt` until `done`, for at most `seconds` of the clock.
  bool until(const std::function<bool()>& done, double seconds, float dt = 1.0f / 64) {
    for (int frame = 0; !done() && frame < seconds / dt; ++frame) this->frame(dt);
    return done();
  }
  static PrivateHallController* privateHall() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<PrivateHallController*>(scene->getController().get()) : nullptr;
  }
  static PrivateTableController* privateTable() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<PrivateTableController*>(scene->getController().get()) : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> openDialog(ControllerBase& controller) {
    for (const auto& alert : controller.getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<T>(alert)) return found;
    }
    return nullptr;
  }
  // The host's setup: the game, the round count and the payer tapped, then "确  定".
  void hostSetsUp(int playType, int games, int payType) {
    std::shared_ptr<GameSettingAlertLayer> dialog;
    ASSERT_TRUE(until([&] { return (dialog = openDialog<GameSettingAlertLayer>(*privateTable())) != nullptr; }, 5));
    frames(0.5);
    for (const auto& [group, value] : {std::pair{GameSettingAlertLayer::kPlayType, playType},
                                       std::pair{GameSettingAlertLayer::kGameNum, games},
                                       std::pair{GameSettingAlertLayer::kPayType, payType}}) {
      for (const auto& button : dialog->getButtons(group)) {
        if (button->getTag() == value) testsupport::tap(*button);
      }
      ASSERT_EQ(dialog->getSelectedValue(group), value) << group;
    }
    testsupport::tap(*dialog->getConfirmButton());
    frames(0.2);
  }
  std::string seriesState() const {
    const auto* referee = hall->rooms().refereeOf(kOwn);
    if (!referee) return "no referee";
    std::string lacks;
    for (const auto& lack : server->receivedNamed(REQUEST_SEAT_LACK)) lacks += lack.record.dump() + " ";
    return "running " + std::to_string(referee->isRunning()) + " action " + std::to_string(referee->getNumber()) + ", awaited " +
           std::to_string(referee->getAwaited().value_or(0)) + ", own seat hosted " +
           std::to_string(referee->isHosted(kOwn).value_or(false)) + " lacks " + lacks + " hosts " +
           std::to_string(server->receivedNamed(REQUEST_SEAT_HOST).size()) + " restores " +
           std::to_string(server->receivedNamed(REQUEST_SEAT_RESTORE).size()) + " actions " +
           std::to_string(server->receivedNamed(REQUEST_SEAT_ACTION).size()) + " client " + clientState();
  }
  static std::string clientState() {
    const auto round = gMgr().getSeatManager()->getSeatData();
    if (!round) return "no round";
    std::string text = "status " + std::to_string(round->getStatus()) + " last " +
                       (round->getLastActionData() ? round->getLastActionData()->tostring() : std::string("none")) + " lacks";
    for (const auto& cards : round->getPlayerCardsDataArr()) text += " " + std::to_string(cards->getUid()) + ":" + std::to_string(cards->getLack().value_or(-1));
    return text;
  }
  void backHome() {
    OwnSeatPlay::controller()->exitScene();
    ASSERT_TRUE(framesUntil([] { return homeController() != nullptr; }));
    frames(1);  // the player reads the header
  }
  // The own seat wins its first turn and the round is settled.
  void winTheRound() {
    ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000)) << "the deal is over";
    OwnSeatPlay::tapTheWin([this](const std::function<bool()>& done) { return framesUntil(done); },
                           [this](double seconds) { frames(seconds); });
    ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 60));
  }
  // The next round at the same table, once the player readies again.
  void playAgain() {
    const auto before = round();
    ASSERT_TRUE(gMgr().getGameOnlineManager()->startGame());
    ASSERT_TRUE(framesUntil([&] { return round() != nullptr && round() != before && round()->getStatus() == kSeatPlaying; }))
        << "the next round starts";
  }
  std::size_t reliefAsked() const { return server->receivedNamed(REQUEST_USER_RELIEF_INFO).size(); }
};

class GoldHallEndToEndTest : public GoldHallTables {
 protected:
  void SetUp() override {
    GoldHallTables::SetUp();
    ASSERT_NO_FATAL_FAILURE(logInAtHome());
  }
};

TEST_F(GoldHallEndToEndTest, AGoldRoundWonAtTheTableShowsItsGoldInTheHomeHeader) {
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  EXPECT_EQ(gMgr().getGameOnlineManager()->getRoomData()->getRoomId(), 2023) << "the highest room 50000 fits";
  ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000)) << "the deal is over";
  OwnSeatPlay::tapTheWin([this](const std::function<bool()>& done) { return framesUntil(done); },
                         [this](double seconds) { frames(seconds); });
  ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 60));
  constexpr long long kWon = 3 * 4000;  // each other seat pays the room's base
  EXPECT_EQ(hallGold(), kStartGold + kWon);
  ASSERT_NO_FATAL_FAILURE(backHome());
  EXPECT_TRUE(framesUntil([] { return homeGold() == std::to_string(kStartGold + kWon); }, 64)) << homeGold();
  EXPECT_TRUE(server->receivedNamed(REQUEST_SEAT_SETTLE).empty()) << "the server settled the round, not the device";
}

// Off single play, a lifted tile that keeps the hand ready shows the tiles it would wait on, and
// their points only while the player wears the book that shows them.
TEST_F(GoldHallEndToEndTest, ALiftedReadyTileShowsItsWaitsWithThePointsOnlyWhileTheBookIsWorn) {
  struct Case {
    const char* what;
    bool worn;
  };
  const Case cases[] = {{"the book worn", true}, {"no book", false}};
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000)) << "the deal is over";
  auto& seat = OwnSeatPlay::seatLayer();
  std::vector<CardNodePtr> marked;
  for (const auto& view : OwnSeatPlay::ownSide().getBottomHandCardsNode()->getCardNodeArr()) {
    if (view->isShowTingMark()) marked.push_back(view);
  }
  ASSERT_GE(marked.size(), std::size(cases)) << "the banker's hand is ready whatever it lets go of";
  const auto pointLabels = [&] {
    std::size_t count = 0;
    std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
      if (auto* label = dynamic_cast<const pf::Label*>(&node); label && label->getString().find("番") != std::string::npos) ++count;
      for (const auto& child : node.getChildren()) walk(*child);
    };
    walk(*seat.getTingGroupNode()->getContentNode());
    return count;
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    gMgr().getBagManager()->setInstalledItemId(kMiji1PartId, cases[i].worn ? std::optional<int>(GameSeatLayerBase::kTingItemId) : std::nullopt);
    testsupport::tap(*marked[i]);
    frames(0.3);
    ASSERT_TRUE(seat.isVisibleTingGroup()) << "the lifted tile's waits show";
    if (cases[i].worn) {
      EXPECT_GT(pointLabels(), 0u);
      testsupport::screenshot("table_winning_tiles_points");
    } else {
      EXPECT_EQ(pointLabels(), 0u);
    }
  }
  gMgr().getBagManager()->setInstalledItemId(kMiji1PartId, std::nullopt);
}

// Each online hall, one after another from home: the own seat goes on auto-play after the deal
// and the round is played out; the header then shows what the hall holds.
TEST_F(GoldHallEndToEndTest, EveryOnlineHallDealsARoundThatAutoPlayPlaysToItsSettlement) {
  for (int hallId = 201; hallId <= 206; ++hallId) {
    SCOPED_TRACE(hallId);
    const long long before = hallGold();
    ASSERT_NO_FATAL_FAILURE(sitDown(hallId));
    EXPECT_EQ(round()->getPlayerDataArr().size(), hallId == 201 ? 2u : 4u);
    ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
    ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 600));
    EXPECT_NE(hallGold(), before) << "the round moved the gold";
    ASSERT_NO_FATAL_FAILURE(backHome());
    EXPECT_TRUE(framesUntil([this] { return homeGold() == std::to_string(hallGold()); }, 64)) << homeGold();
  }
}

// A round that ends with no relief left to claim asks the server for the relief again, until the
// server answers that all of today's is used up; while relief is left to claim nothing is asked.
struct ReliefCase {
  const char* what;
  int reliefsTaken;  // of the three of the day, when the player logs in
  std::vector<std::size_t> askedAfterEachRound;
};

void PrintTo(const ReliefCase& c, std::ostream* out) { *out << c.what; }

class GoldHallReliefTest : public GoldHallTables, public testing::WithParamInterface<ReliefCase> {};

TEST_P(GoldHallReliefTest, AtTheEndOfARoundReliefIsAskedForOnlyWhenNoneIsLeftToClaim) {
  const ReliefCase& c = GetParam();
  testsupport::LoopbackRelief::Offer offer;
  offer.didAwardTimes = c.reliefsTaken;
  hall->relief().setOffer(kOwn, offer);
  ASSERT_NO_FATAL_FAILURE(logInAtHome());
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  const std::size_t before = reliefAsked();
  std::vector<std::size_t> asked;
  for (std::size_t roundNo = 0; roundNo < c.askedAfterEachRound.size(); ++roundNo) {
    if (roundNo > 0) {
      ASSERT_NO_FATAL_FAILURE(playAgain());
    }
    ASSERT_NO_FATAL_FAILURE(winTheRound());
    frames(0.5);  // the answer of a request comes in
    asked.push_back(reliefAsked() - before);
  }
  EXPECT_EQ(asked, c.askedAfterEachRound);
  for (const auto& request : server->receivedNamed(REQUEST_USER_RELIEF_INFO)) EXPECT_EQ(request.record.value("uid", 0), kOwn);
  EXPECT_EQ(gMgr().getReliefManager()->getDidGetAllRelief(), c.reliefsTaken == offer.maxAwardTimes);
}

INSTANTIATE_TEST_SUITE_P(Offers, GoldHallReliefTest,
                         testing::Values(ReliefCase{"relief left to claim", 1, {0, 0}},
                                         ReliefCase{"every relief of the day taken", 3, {1, 1}}),
                         [](const testing::TestParamInfo<ReliefCase>& info) { return info.index == 0 ? "ReliefLeft" : "AllTaken"; });

// The luck-turn offer the server pushed during a round and the mark that the player refused the
// broke recharge at this table belong to that round: the next round at the same table drops them.
TEST_F(GoldHallEndToEndTest, ANewRoundAtTheSameTableDropsTheLastRoundsOfferAndRefusal) {
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  ASSERT_NO_FATAL_FAILURE(winTheRound());
  auto packages = gMgr().getPackageManager();
  packages->setZhuanYunPackageAlertInfo({{"addGold", 20000}});
  packages->setIsDidAtSeatRefusedBrokeRecharge(true);
  frames(1);
  ASSERT_FALSE(packages->getZhuanYunPackageAlertInfo().is_null()) << "kept between rounds";
  ASSERT_TRUE(packages->getIsDidAtSeatRefusedBrokeRecharge());
  ASSERT_NO_FATAL_FAILURE(playAgain());
  EXPECT_TRUE(packages->getZhuanYunPackageAlertInfo().is_null());
  EXPECT_FALSE(packages->getIsDidAtSeatRefusedBrokeRecharge());
}

// A broke offer given up at the table counts one refusal of its kind, told to the server once,
// whichever dialog the player leaves it from; other goods count none.
TEST_F(GoldHallEndToEndTest, AGivenUpBrokeOfferCountsOneRefusalOfItsKind) {
  using namespace PackageIdConfig;
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  ASSERT_NO_FATAL_FAILURE(winTheRound());
  enum class Leave { kPayTypePicker, kPayFailed, kBrokeRecharge, kBrokePackageWarning };
  struct Case {
    const char* what;
    Leave leave;
    int kind;
    std::vector<int> told;  // the package kinds of the refusals the server hears of
  };
  const Case cases[] = {
      {"the pay-type picker of the broke recharge closed", Leave::kPayTypePicker, kPoChanKuaiChong, {kPoChanKuaiChong}},
      {"the pay-type picker of the broke package closed", Leave::kPayTypePicker, kPoChan, {kPoChan}},
      {"the pay-type picker of plain goods closed", Leave::kPayTypePicker, 0, {}},
      {"the failed payment of the broke recharge closed", Leave::kPayFailed, kPoChanKuaiChong, {kPoChanKuaiChong}},
      {"the broke recharge offer closed", Leave::kBrokeRecharge, kPoChanKuaiChong, {kPoChanKuaiChong}},
      {"the broke package given up at its warning", Leave::kBrokePackageWarning, kPoChan, {kPoChan}},
  };
  auto packages = gMgr().getPackageManager();
  GameControllerBase& table = *OwnSeatPlay::controller();
  auto& alerts = *table.getAlertRootLayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.popAllAlertLayer(false);
    frames(0.2);
    const int packageRefusals = packages->getDidRefusedBrokePackageTimes();
    const int rechargeRefusals = packages->getDidRefusedBrokeRechargeTimes();
    const std::size_t toldBefore = server->receivedNamed(REQUEST_PACKAGE_REFUSE).size();
    // The gold the broke recharge sells, as the table offers it.
    const auto onSale = gMgr().getGoodsManager()->getGoodsWithDeltaGold(0);
    ASSERT_NE(onSale, nullptr);
    auto goods = std::make_shared<GoodsData>(*onSale);
    goods->setPackageId(c.kind);
    goods->setSupportPayTypeList({2});  // the picker offers a pay type
    switch (c.leave) {
      case Leave::kPayTypePicker: {
        auto picker = std::dynamic_pointer_cast<PayTypePickerLayer>(table.findComponent<PayProtocal>()->showPayTypePicker(goods, "常规-联机破产快充"));
        ASSERT_NE(picker, nullptr);
        frames(0.5);
        testsupport::tap(*picker->getFrameNode()->getCloseBtn());
        break;
      }
      case Leave::kPayFailed: {
        auto failed = std::dynamic_pointer_cast<PayFailAlertLayer>(
            table.findComponent<PayProtocal>()->showPayFailed(std::make_shared<OrderData>(goods, "余额不足")));
        ASSERT_NE(failed, nullptr);
        frames(0.5);
        testsupport::tap(*failed->getFrameNode()->getCloseBtn());
        break;
      }
      case Leave::kBrokeRecharge: {
        auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
            PayAlertOpeners(alerts).showQuickRechargeAlertWithConfigId(AlertId::kOnlineBroke, goods, "常规-联机破产快充"));
        ASSERT_NE(offer, nullptr);
        frames(0.5);
        testsupport::tap(*offer->getFrameNode()->getCloseBtn());
        break;
      }
      case Leave::kBrokePackageWarning: {
        auto warning = std::dynamic_pointer_cast<NormalAlertLayer>(alerts.addAlertLayerWithConfig(AlertId::kBrokePackageCloseWarning));
        ASSERT_NE(warning, nullptr);
        warning->setGoodsData(goods);
        frames(0.5);
        testsupport::tap(*warning->getLeftButton());
        break;
      }
    }
    frames(0.5);
    std::vector<int> told;
    const auto sent = server->receivedNamed(REQUEST_PACKAGE_REFUSE);
    for (std::size_t i = toldBefore; i < sent.size(); ++i) told.push_back(sent[i].record.value("pid", 0));
    EXPECT_EQ(told, c.told);
    const auto count = [&](int kind) { return static_cast<int>(std::count(c.told.begin(), c.told.end(), kind)); };
    EXPECT_EQ(packages->getDidRefusedBrokePackageTimes() - packageRefusals, count(kPoChan));
    EXPECT_EQ(packages->getDidRefusedBrokeRechargeTimes() - rechargeRefusals, count(kPoChanKuaiChong));
    if (!c.told.empty()) {
      EXPECT_TRUE(packages->getIsDidAtSeatRefusedBrokeRecharge()) << "marked at this table";
    }
    EXPECT_EQ(OwnSeatPlay::controller(), &table) << "the gold still fits the room: the player stays";
  }
}

// During a round the back key asks whether to leave, as the logged-in player sees it; between
// rounds it leaves at once.
TEST_F(GoldHallEndToEndTest, TheBackKeyDuringARoundAsksBeforeLeaving) {
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000));
  GameControllerBase& table = *OwnSeatPlay::controller();
  testsupport::pressBackKey();
  frames(0.5);
  ASSERT_EQ(OwnSeatPlay::controller(), &table) << "the player is still at the table";
  const auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(table.getAlertRootLayer()->getAlertLayerWithId(AlertId::kForceExit));
  ASSERT_NE(confirm, nullptr) << "the round goes on behind the question";
  EXPECT_EQ(confirm->getFrameNode()->getTitleLabel()->getString(), "退出牌局");
  testsupport::tap(*confirm->getLeftButton());
  frames(0.5);
  EXPECT_EQ(OwnSeatPlay::controller(), &table) << "cancelled: still at the table";
}

// The client goes home from a gold table without leaving it; the player then hosts a series in his
// own room, whose three guests come as he enters it. His moves and restores reach his room's table,
// not the gold table he sat at, and the series is played to its standings; a new login names no
// gold round to come back to. In 大众麻将 he wins each game by his own draw with the win button.
// In 疯狂血战 he leaves his moves to the clock: the void suit is picked when the picker's time is
// up, and at the banker's first turn, where the claim row offers 听/胡/过, the table's clock runs
// down and its end puts his seat on auto-play, which plays the games out.
struct OwnSeries {
  const char* name;
  int playType;
  bool byTheClock;     // the player leaves his moves to the table's clock
  double dealSeconds;  // from the game's start to the banker's first turn
  double gameSeconds;  // from that turn to the settlement
  float frameSeconds;
};

void PrintTo(const OwnSeries& c, std::ostream* out) { *out << c.name; }

class GoldHallOwnSeriesTest : public GoldHallEndToEndTest, public testing::WithParamInterface<OwnSeries> {
 protected:
  // The claim row's button for the action, once the deal is over and the row has slid in.
  static VKButtonPtr claimButton(int action) {
    auto* table = privateTable();
    if (!table || table->getTableRootLayer()->getIsDealing()) return nullptr;
    const auto& menu = *table->getTableRootLayer()->getSeatLayer()->getActionMenuNode();
    for (const auto& button : menu.getButtons()) {
      if (menu.getRootNode()->getPositionX() < 0 && button->isVisible() && menu.getActionOfButton(*button) == action) return button;
    }
    return nullptr;
  }
  static int clockShows() {
    return privateTable()->getTableRootLayer()->getSeatLayer()->getCenterNode()->getShownSeconds().value_or(-1);
  }
};

TEST_P(GoldHallOwnSeriesTest, AGoldRoundThenASeriesInTheOwnRoomIsPlayedToItsStandings) {
  const OwnSeries& c = GetParam();
  constexpr int kGames = 2;
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
  ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 600));
  ASSERT_NO_FATAL_FAILURE(backHome());
  EXPECT_TRUE(server->receivedNamed(REQUEST_SEAT_LEAVE).empty()) << "the client goes home without a leave";

  ASSERT_TRUE(app_->enterScene("PrivateHallScene", std::nullopt, "", 0));
  ASSERT_TRUE(until([] { return privateHall() != nullptr; }, 5));
  frames(1.5);
  // The friend rooms' guide offered to a newcomer: "下次再说".
  while (!privateHall()->getAlertRootLayer()->getAlertArr().empty()) privateHall()->getAlertRootLayer()->getAlertArr().back()->close();
  frames(0.5);
  testsupport::tap(*privateHall()->getPrivateHallRootLayer()->getRoomSpriteNode()->getAddButton());
  ASSERT_TRUE(until([] { return privateTable() && privateTable()->getPrivateUiLayer()->getTurnStartButton()->isVisible(); }, 20))
      << "the guests fill the desk";
  EXPECT_EQ(hall->goldHall().refereeOf(kOwn), nullptr) << "the gold table is left";
  frames(0.5);
  testsupport::tap(*privateTable()->getPrivateUiLayer()->getTurnStartButton());
  ASSERT_NO_FATAL_FAILURE(hostSetsUp(c.playType, kGames, GameSettingConfirmAlertLayer::kEachPays));
  ASSERT_TRUE(until([&] { return hall->rooms().statusOf(kOwn) == static_cast<int>(PrivateRoomStatus::kPlay); }, 20));

  for (int game = 1; game <= kGames; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    ASSERT_TRUE(until([&] { return gMgr().getPrivateManager()->getCurGameInfo().value("roundId", 0) == game; }, 30));
    // The banker's fourteen tiles are a finished hand: the win button of the claim row.
    VKButtonPtr win;
    ASSERT_TRUE(until([&] { return (win = claimButton(MjAction::kDrawWin)) != nullptr; }, c.dealSeconds)) << "the win button: " << seriesState();
    if (!c.byTheClock) {
      frames(0.3);
      testsupport::tap(*win);
    } else if (game == 1) {
      const std::size_t hosts = server->receivedNamed(REQUEST_SEAT_HOST).size();
      EXPECT_EQ(clockShows(), 15) << "the room's action time";
      frames(5);
      EXPECT_EQ(clockShows(), 10) << "the clock runs down with the table's time";
      testsupport::screenshot("own_series_by_the_clock_banker_turn");
      ASSERT_TRUE(until([&] { return server->receivedNamed(REQUEST_SEAT_HOST).size() > hosts; }, 12))
          << "the clock's end puts the seat on auto-play: " << seriesState();
    }
    std::shared_ptr<SettleLayer> settlement;
    ASSERT_TRUE(until([&] {
      settlement = privateTable() ? openDialog<SettleLayer>(*privateTable()) : nullptr;
      return settlement && settlement->getIsLayerShow() && !settlement->getIsBottomMoving();
    }, c.gameSeconds, c.frameSeconds)) << "the game is settled: " << seriesState();
    frames(0.5);
    testsupport::tap(*settlement->getContinuePlayBtn());
  }
  ASSERT_TRUE(until([&] { return privateTable() && openDialog<CurrentRecordAlertLayer>(*privateTable()) != nullptr; }, 20))
      << "the standings";
  frames(0.5);
  const auto standings = openDialog<CurrentRecordAlertLayer>(*privateTable());
  EXPECT_EQ(standings->getRounds().size(), static_cast<std::size_t>(kGames));
  testsupport::screenshot(c.byTheClock ? "gold_round_then_own_series_by_the_clock_standings" : "gold_round_then_own_series_standings");
  EXPECT_EQ(hall->goldHall().runningRoomOf(kOwn), std::nullopt) << "a new login names no gold round";
}

INSTANTIATE_TEST_SUITE_P(Games, GoldHallOwnSeriesTest,
                         // A Sichuan game is played on to the wall's end: minutes of the table's time.
                         testing::Values(OwnSeries{"Popular", 2, false, 30, 60, 1.0f / 64},
                                         OwnSeries{"CrazyBloodBattle", 4, true, 30, 600, 0.25f}),
                         [](const testing::TestParamInfo<OwnSeries>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::fixture

