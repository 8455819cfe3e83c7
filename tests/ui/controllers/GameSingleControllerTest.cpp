// The single-play table run as the client runs it: the scene, its controller and the real seat
// driver on the virtual clock.
#include "ui/controllers/GameSingleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/room/RoomManager.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/controllers/OwnSeatPlay.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatWinData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/VKData.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiFixture.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/mjGuoBiao/DaZhongSeatLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"
#include "ui/views/game/settle/SeatEndLoseAlertLayer.h"
#include "ui/views/game/settle/SeatEndTieAlertLayer.h"
#include "ui/views/game/settle/SeatEndWinAlertLayer.h"
#include "table/seat/SeatRoundEnd.h"
#include "services/utils/AudioManager.h"
#include "platform/audio/AudioEngine.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/TableFixture.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "services/models/marquee/MarqueeManager.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/ui/GameMoreMenu.h"
#include "ui/views/game/ui/GameSettingLayer.h"
#include "platform/files/FileUtils.h"
#include "support/AudioDriverScope.h"

namespace mj {
namespace {

using fixture::OwnSeatPlay;
using testsupport::tap;

class GameSingleControllerTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    gMgr().getUserManager()->setBean(40000);
    ASSERT_EQ(single().enterRoomWithId(102, 1023, false), 0);
    enter("GameSingleScene");
    settle();
    ASSERT_EQ(screen().getClassName(), "GameSingleController");
  }
  static GameSingleController& screen() {
    return dynamic_cast<GameSingleController&>(*runningScene().getController());
  }
  // A round started as the room's start button starts it, dealt and drawn.
  static void startRound() { dealRound(0.1f); }
  // Frames until the compass has spun and the sides have dealt.
  static void finishDeal() {
    settle();
    for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
    ASSERT_FALSE(root().getIsDealing());
    step(0.1f);  // the redraw after the deal's end
  }
};

TEST_F(GameSingleControllerTest, AStartedRoundIsDealtOntoTheFourSides) {
  startRound();
  const auto seatLayer = std::dynamic_pointer_cast<DaZhongSeatLayer>(root().getSeatLayer());
  ASSERT_NE(seatLayer, nullptr);
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    const auto side = seatLayer->getPlayerCardsNode(direction);
    ASSERT_NE(side->getData(), nullptr) << direction;
    EXPECT_EQ(side->getData(), single().getSeatData()->getPlayerCardsDataWithDirection(direction));
  }
  testsupport::screenshot("table_single_dealt");
}

// The marquee strip runs between the players' heads, clear of every one of them, with a text in it.
TEST_F(GameSingleControllerTest, TheMarqueeStripRunsClearOfEveryHead) {
  startRound();
  finishDeal();
  ASSERT_NE(root().getMarqueeBox(), nullptr);
  const pf::Rect strip = testsupport::screenBox(*root().getMarqueeBox());
  const auto& heads = root().getUiLayer()->getPlayerLayer()->getHeadNodeUidMap();
  ASSERT_EQ(heads.size(), 4u);
  for (const auto& [uid, head] : heads) {
    const pf::Rect face = testsupport::screenBox(*head);
    EXPECT_FALSE(face.intersectsRect(strip)) << uid << ": head x " << face.getMinX() << ".." << face.getMaxX() << " y "
                                             << face.getMinY() << ".." << face.getMaxY();
  }
  EXPECT_GT(root().getMarqueeBox()->getScrollWidth(), 400) << "a window wide enough to read a text";
  gMgr().getMarqueeManager()->addInfo("欢迎来到麻将的世界，祝您牌运亨通");
  root().scrollShowMarquee();
  for (int frame = 0; frame < 240; ++frame) step(1.0f / 60);
  ASSERT_EQ(root().getMarqueeBox()->getContentNode()->getChildrenCount(), 1u);
  testsupport::screenshot("table_marquee_between_heads");
}

// Gold pushed to the player mid-round lets the own seat that had to top up go on; only the own
// player's push with gold added counts.
TEST_F(GameSingleControllerTest, AnOwnGoldPushWithGoldAddedSettlesTheChargeState) {
  startRound();
  sendMsg(EVENT_STOP_GAMEAI);
  VKData()[kUid] = kSelfRobotId;  // the signed-in player sits in the own seat
  const auto own = single().getSeatData()->getPlayerCardsDataWithUid(kSelfRobotId);
  struct Case {
    const char* what;
    int uid;
    pf::Table add;
    int confirms;
  };
  const Case cases[] = {{"own gold added", kSelfRobotId, 500, 1},
                        {"own gold unchanged", kSelfRobotId, 0, 0},
                        {"no amount", kSelfRobotId, pf::Table(), 0},
                        {"another player's gold", kSelfRobotId + 1, 500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own->setChargeStatus(ChargeStatus::kCharge);
    tabletest::BusLog log({ON_SEAT_CONFIRM_LOSE});
    pf::Table data = {{"uid", c.uid}, {"gold", 3000}};
    if (!c.add.is_null()) data["add"] = c.add;
    sendMsg("onPublishUserGold", pf::Table{{"data", data}});
    EXPECT_EQ(log.count(ON_SEAT_CONFIRM_LOSE), c.confirms);
  }
  VKData().erase(kUid);
}

// An item push of the signed-in player does the same when it brought gold.
TEST_F(GameSingleControllerTest, AnItemPushThatBringsGoldMidRoundSettlesTheChargeState) {
  constexpr int kSignedIn = 78;
  startRound();
  sendMsg(EVENT_STOP_GAMEAI);
  VKData()[kUid] = kSignedIn;
  const auto own = single().getSeatData()->getPlayerCardsDataWithUid(kSelfRobotId);
  struct Case {
    const char* what;
    pf::Table line;
    int confirms;
  };
  const Case cases[] = {{"gold added", {{"id", ItemId::kGold}, {"count", 3000}, {"add", 500}}, 1},
                        {"gold taken", {{"id", ItemId::kGold}, {"count", 2500}, {"add", -500}}, 0},
                        {"diamonds added", {{"id", ItemId::kDiamond}, {"count", 30}, {"add", 10}}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own->setChargeStatus(ChargeStatus::kCharge);
    tabletest::BusLog log({ON_SEAT_CONFIRM_LOSE});
    sendMsg(ON_USER_ITEMS, pf::Table{{"data", {{"uid", kSignedIn}, {"items", {c.line}}}}});  // as the socket announces it
    step(0.05f);
    EXPECT_EQ(log.count(ON_SEAT_CONFIRM_LOSE), c.confirms);
  }
  VKData().erase(kUid);
}

TEST_F(GameSingleControllerTest, BackWhilePlayingAsksBeforeLeaving) {
  startRound();
  screen().backOnClicked();
  EXPECT_NE(screen().getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleForceExit), nullptr);
  EXPECT_EQ(screen().getAlertRootLayer()->getAlertLayerWithId(AlertId::kForceExit), nullptr);
}

TEST_F(GameSingleControllerTest, ALastActionFollowedAtOnceByTheEndShowsAfterTheEndAndDrawsNothing) {
  startRound();
  const int before = root().getImmediateReloadCount();
  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  sendMsg(EVENT_SEAT_END);
  EXPECT_TRUE(root().getIsSettling()) << "the end runs first";
  step(0.005f);
  EXPECT_EQ(root().getImmediateReloadCount(), before);
  settle();
  // The end's own reload draws the final state once; the action's reload is dropped.
  EXPECT_EQ(root().getImmediateReloadCount(), before + 1);
}

// A hand played by touch on the real seat driver with the robots: the fixture deal gives the own
// seat (the banker) pairs of every wind and dragon, and each robot lone honours, so a robot soon
// lets go of a tile the own seat holds two of.
class GameSingleHandTest : public GameSingleControllerTest {
 protected:
  static GameSeatLayerBase& seat() { return OwnSeatPlay::seatLayer(); }
  static BottomPlayerCardsNode& ownSide() { return OwnSeatPlay::ownSide(); }
  static void doubleTapDrawnTile() {
    OwnSeatPlay::doubleTapDrawnTile([](double seconds) { step(static_cast<float>(seconds)); });
  }
  static VKButtonPtr menuButton(int action) { return OwnSeatPlay::menuButton(action); }
  static std::shared_ptr<SeatData> round() { return single().getSeatData(); }
  // The start menu's start, tapped between hands, then the deal to its end.
  static void startTable() {
    const auto& menu = root().getUiLayer()->getStartMenu();
    ASSERT_TRUE(menu && menu->isVisible() && menu->getBeginBtn()->isVisible()) << "start shows between hands";
    tap(*menu->getBeginBtn());
    finishDeal();
  }
  static bool ownMayDiscard() {
    const auto hand = round()->getPlayerCardsDataWithUid(kSelfRobotId);
    return hand && hand->getEnableDiscard() && hand->getDrawCardData() && !seat().getIsOutCardAnimating() &&
           !ownSide().getIsDiscarding();
  }
};

TEST_F(GameSingleHandTest, TheOwnSeatDiscardsByDoubleTapAndClaimsAPungByTouch) {
  using namespace test;
  aitest::AiTablesScope::fixRandom(0);
  ASSERT_TRUE(single().startGame());
  tabletest::useFixtureDeal(ids("E E S S W W N N Z Z F F 9w B"),
                            {ids("E S W N 1w 2w 3w 1t 2t 3t 1s 2s 3s"),
                             ids("Z F E S 4w 5w 6w 4t 5t 6t 4s 5s 6s"),
                             ids("W N Z F 7w 8w 7t 8t 9t 7s 8s 9s 1w")});
  step(0.02f);
  // The spinner first, then the sides deal.
  EXPECT_TRUE(seat().getCenterNode()->getIsSpinning());
  bool dealt = false;
  for (int i = 0; i < 200 && root().getIsDealing(); ++i) {
    step(0.05f);
    dealt = dealt || ownSide().getBottomHandCardsNode()->getIsPlayingDeal();
  }
  ASSERT_FALSE(root().getIsDealing());
  EXPECT_TRUE(dealt);
  step(0.1f);  // the redraw after the deal's end

  tabletest::BusLog log({EVENT_PUBLISH_LAST_ACTION});
  const int number = round()->getLastActionData()->getNumber();
  ASSERT_TRUE(ownMayDiscard());
  doubleTapDrawnTile();
  for (int i = 0; i < 40 && round()->getLastActionData()->getNumber() == number; ++i) step(0.05f);
  const auto thrown = round()->getLastActionData();
  EXPECT_EQ(thrown->getAction(), MjAction::kDiscard);
  EXPECT_EQ(thrown->getUid(), kSelfRobotId);
  EXPECT_EQ(thrown->getNumber(), number + 1);
  EXPECT_EQ(thrown->getFirstCard()->getId(), tileId("B"));

  // Play on until a robot lets go of a tile the own seat holds two of.
  VKButtonPtr pung;
  for (int i = 0; i < 2400 && !pung; ++i) {
    step(0.05f);
    pung = menuButton(MjAction::kPeng);
    if (pung) break;
    if (ownMayDiscard()) {
      doubleTapDrawnTile();
    } else if (auto pass = menuButton(MjAction::kPass)) {
      step(0.5f);
      tap(*pass);
    }
  }
  ASSERT_NE(pung, nullptr) << "no robot let go of a paired honour: status " << round()->getStatus() << " last " << round()->getLastActionData()->tostring();
  const auto discard = round()->getLastActionData();
  ASSERT_EQ(discard->getAction(), MjAction::kDiscard);
  EXPECT_NE(discard->getUid(), kSelfRobotId);
  EXPECT_NE(menuButton(MjAction::kPass), nullptr);
  step(0.5f);  // the row has slid in
  testsupport::screenshot("table_single_claim_menu");
  const int published = log.count(EVENT_PUBLISH_LAST_ACTION);
  tap(*pung);
  for (int i = 0; i < 100 && log.count(EVENT_PUBLISH_LAST_ACTION) == published; ++i) step(0.05f);
  ASSERT_GT(log.count(EVENT_PUBLISH_LAST_ACTION), published);
  const auto claimed = round()->getLastActionData();
  EXPECT_EQ(claimed->getAction(), MjAction::kPeng);
  EXPECT_EQ(claimed->getUid(), kSelfRobotId);
  for (int i = 0; i < 10; ++i) step(0.05f);  // the reload of the applied pung
  PairDataPtr shownMeld;
  for (const auto& meld : ownSide().getPairListNode()->getPairNodeArr()) {
    if (meld->getPairData()) shownMeld = meld->getPairData();
  }
  ASSERT_NE(shownMeld, nullptr) << "the pung is on the own meld row";
  const CardDataArr& meldTiles = shownMeld->getAllCardData();
  EXPECT_EQ(meldTiles.size(), 3u);
  for (const auto& tile : meldTiles) EXPECT_EQ(tile->getId(), discard->getFirstCard()->getId());
  EXPECT_EQ(round()->getCurrentActionDirection(), kBottomIndex);
  EXPECT_TRUE(seat().getCenterNode()->getTimeLeft().has_value());
  EXPECT_EQ(seat().getCenterNode()->getTurnUid(), kSelfRobotId);
}

TEST_F(GameSingleHandTest, AClaimWhileOnAutoPlayCancelsAutoPlayFirst) {
  using namespace test;
  ASSERT_TRUE(single().startGame());
  // The seat before the own one has let go of an East; the own seat holds two.
  tabletest::useFixtureDeal(
      ids("E E 3w 4w 6w 1s 1s 5t 6t S W N F"),
      {ids("1w 2w 3w 1t 2t 3t 1s 2s 3s 7s 8s 9s B"),
       ids("4w 5w 6w 4t 5t 6t 4s 5s 6s 7t 8t 9t B"),
       ids("7w 8w 9w 7t 8t 9t 4s 5s 6s 1w 2w 3w B")},
      [](pf::Table& table) {
        const int from = single().getSeatData()->getUidWithDirection(kLeftIndex).value_or(0);
        tabletest::discardTo(table, from, tileId("E"), {kSelfRobotId});
      });
  finishDeal();
  gMgr().getSeatManager()->requestHost(kSelfRobotId);
  ASSERT_TRUE(round()->getIsHostWithUid(kSelfRobotId));
  tabletest::BusLog log({EVENT_PUBLISH_NOHOST, EVENT_PUBLISH_LAST_ACTION});
  seat().actionMenuNodeDidSelectedAction(*seat().getActionMenuNode(), MjAction::kPeng);
  for (int i = 0; i < 100 && log.count(EVENT_PUBLISH_LAST_ACTION) == 0; ++i) step(0.05f);
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].first, EVENT_PUBLISH_NOHOST);
  EXPECT_EQ(log.events[1].first, EVENT_PUBLISH_LAST_ACTION);
  EXPECT_EQ(round()->getLastActionData()->getAction(), MjAction::kPeng);
  EXPECT_EQ(round()->getLastActionData()->getUid(), kSelfRobotId);
  EXPECT_FALSE(round()->getIsHostWithUid(kSelfRobotId));
}

// A discard the robot plays, for the own seat on auto-play or for a robot's seat, goes straight to
// the seat manager, and the table throws it when it shows the applied action. A redraw of the table
// may come between the two (the model has the tile among the discards by then): the tile still
// flies from the hand and lands once, in the slot the redraw had laid it in.
TEST_F(GameSingleHandTest, ADiscardPlayedByTheRobotFliesAndLandsOnceWhenARedrawCameFirst) {
  using namespace test;
  for (int direction : {kBottomIndex, kLeftIndex}) {
    SCOPED_TRACE(direction == kBottomIndex ? "the own seat on auto-play" : "the left robot");
    ASSERT_TRUE(single().startGame());
    tabletest::useFixtureDeal(ids("E E S S W W N N Z Z F F 9w B"),
                              {ids("E S W N 1w 2w 3w 1t 2t 3t 1s 2s 3s"),
                               ids("Z F E S 4w 5w 6w 4t 5t 6t 4s 5s 6s"),
                               ids("W N Z F 7w 8w 7t 8t 9t 7s 8s 9s 1w")});
    finishDeal();
    const int uid = round()->getUidWithDirection(direction).value_or(0);
    PlayerCardsNodeBase& side = *seat().getPlayerCardsNode(direction);
    const auto laid = [&side](int tile) {
      int count = 0;
      for (const auto& view : side.getOutCardsNode()->getCardNodeArr())
        count += view->getCardData() && view->getCardData()->getId() == tile;
      return count;
    };
    std::optional<int> tile;
    int laidByTheRedraw = 0;
    regMsg(this, [&](const std::string&, const BusPayload&) {
      const auto last = round()->getLastActionData();
      if (tile || last->getUid() != uid || last->getAction() != MjAction::kDiscard) return;
      tile = last->getFirstCard()->getId();
      seat().immediateReloadData(false);
      laidByTheRedraw = laid(*tile);
    }, EVENT_PUBLISH_LAST_ACTION);
    gMgr().getSeatManager()->requestHost(kSelfRobotId);
    for (int i = 0; i < 4000 && !tile; ++i) step(0.005f);
    unregAllMsg(this);
    ASSERT_TRUE(tile) << "the robot discarded for the seat";
    ASSERT_EQ(laidByTheRedraw, 1) << "the redraw laid the applied discard";
    const CardNodePtr slot = side.getOutCardsNode()->getLastOutCardNode();
    step(0.02f);  // the table shows the applied action
    EXPECT_TRUE(side.getIsDiscarding()) << "the tile is thrown";
    EXPECT_TRUE(seat().getIsOutCardAnimating());
    EXPECT_EQ(laid(*tile), 0) << "in the air, not yet in the area";
    for (int i = 0; i < 100 && seat().getIsOutCardAnimating(); ++i) step(1.0f / 60);
    EXPECT_FALSE(seat().getIsOutCardAnimating());
    EXPECT_EQ(laid(*tile), 1) << "landed once";
    ASSERT_TRUE(slot->getCardData());
    EXPECT_EQ(slot->getCardData()->getId(), *tile) << "where the redraw had laid it";
    gMgr().getSeatManager()->requestNohost(kSelfRobotId);
    step(0.1f);
  }
}

// The last open dialog of a class, or none.
template <class Dialog>
std::shared_ptr<Dialog> openDialog(AlertRootLayer& alerts) {
  for (const auto& alert : alerts.getAlertArr()) {
    if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
  }
  return nullptr;
}

TEST_F(GameSingleHandTest, AHandPlayedToItsEndShowsTheBannerThenTheSettlementAndContinueClearsTheTable) {
  startRound();
  // The robots play the own seat too, to the end of the hand.
  gMgr().getSeatManager()->requestHost(kSelfRobotId);
  auto& alerts = *screen().getAlertRootLayer();
  std::shared_ptr<SeatEndAlertLayerBase> banner;
  for (int i = 0; i < 20000 && !banner; ++i) {
    step(0.05f);
    banner = openDialog<SeatEndAlertLayerBase>(alerts);
  }
  ASSERT_NE(banner, nullptr) << "the hand never ended";
  EXPECT_TRUE(root().getIsSettling());
  EXPECT_FALSE(seat().getHostNode()->getIsShown());
  EXPECT_EQ(openDialog<SettleLayer>(alerts), nullptr) << "the banner plays first";
  std::shared_ptr<SettleLayer> settle;
  for (int i = 0; i < 100 && !settle; ++i) {
    step(0.05f);
    settle = openDialog<SettleLayer>(alerts);
  }
  ASSERT_NE(settle, nullptr);
  EXPECT_EQ(settle->getSettleData(), gMgr().getSeatManager()->getRoundEnd()->getLocalSettleData());
  EXPECT_EQ(openDialog<SeatEndAlertLayerBase>(alerts), nullptr) << "the banner hides once the screen is up";
  testsupport::screenshot("table_single_settle");
  settle->continueOnClicked();
  step(0.5f);
  EXPECT_FALSE(root().getIsSettling());
  EXPECT_EQ(openDialog<SettleLayer>(alerts), nullptr);
  EXPECT_EQ(ownSide().getBottomHandCardsNode()->getDrawCardNode()->getCardData(), nullptr);
}

// Two hands as a player plays them: the own seat answers only by touches, passes every claim, and
// after the settlement the next start deals a new hand in the same room.
TEST_F(GameSingleHandTest, AHandPlayedByTouchesSettlesToZeroAndTheNextStartDealsAgain) {
  gMgr().getUserManager()->setBean(150000);  // well inside the room after either outcome
  startTable();
  auto& alerts = *screen().getAlertRootLayer();
  std::shared_ptr<SettleLayer> settlement;
  bool bannerSeen = false;
  for (int i = 0; i < 40000 && !settlement; ++i) {
    step(0.05f);
    if (!bannerSeen && openDialog<SeatEndAlertLayerBase>(alerts)) {
      bannerSeen = true;
      for (int f = 0; f < 56; ++f) step(0.05f);  // the national-standard wait of 2 s, then most of the play
      testsupport::screenshot("table_single_result_banner");
    }
    settlement = openDialog<SettleLayer>(alerts);
    if (settlement || root().getIsSettling()) continue;
    if (auto pass = menuButton(MjAction::kPass)) {
      step(0.5f);  // the row slides in
      tap(*pass);
    } else if (ownMayDiscard()) {
      doubleTapDrawnTile();
    }
  }
  ASSERT_NE(settlement, nullptr) << "the hand never reached its settlement";
  EXPECT_TRUE(bannerSeen);
  const auto& settled = settlement->getSettleData();
  ASSERT_NE(settled, nullptr);
  ASSERT_EQ(settled->getSettlePlayerDataArr().size(), 4u);
  long long sum = 0;
  for (const auto& player : settled->getSettlePlayerDataArr()) sum += player->getDeltaGold();
  EXPECT_EQ(sum, 0) << "what one seat wins the others lose";
  ASSERT_EQ(settlement->getCellGroups().size(), 4u);
  step(2.0f);  // the cards have flown in
  settlement->settleCellOnClicked(*settlement->getCellGroups().front(), nullptr);
  step(0.6f);
  EXPECT_EQ(settlement->getClickedCell(), settlement->getCellGroups().front()) << "the tapped card opens its detail";
  testsupport::screenshot("table_single_settle_detail");

  settlement->continueOnClicked();
  step(GameRootLayerBase::kClearDelay + 0.1f);
  EXPECT_EQ(single().getSeatData(), nullptr);
  EXPECT_EQ(single().getGameRoom()->getRoomId(), 1023);
  testsupport::screenshot("table_single_between_hands");
  startTable();
  ASSERT_NE(round(), nullptr);
  EXPECT_EQ(round()->getPlayerDataArr().size(), 4u);
  EXPECT_FALSE(round()->getNeedDeal());
  EXPECT_EQ(seat().getPlayerCardsNode(kBottomIndex)->getData(), round()->getPlayerCardsDataWithUid(kSelfRobotId))
      << "the second hand is dealt";
}

TEST_F(GameSingleControllerTest, GoldAtTheRoomMaximumForcesTheMoveUpAndAMaximumOfZeroNever) {
  auto& alerts = *screen().getAlertRootLayer();
  auto rooms = gMgr().getRoomManager();
  // Room 1021 admits up to 30000 beans; 1023 from 30000 on.
  gMgr().getUserManager()->setBean(30000);
  ASSERT_EQ(single().enterRoomWithId(102, 1021, false), 1) << "too rich for the room";
  root().retsetGame();
  auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(alerts.getAlertLayerWithId(AlertId::kForceUpRoom));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getFields()["roomData"]["roomId"], 1023);
  EXPECT_EQ(single().getGameRoom()->getRoomId(), 1021) << "the table waits for the player";
  VKButton button;
  screen().alertDidClickedRight(*dialog, button);
  settle();
  EXPECT_EQ(single().getGameRoom()->getRoomId(), 1023);
  EXPECT_EQ(single().getSeatData(), nullptr) << "the forced move starts no round";
  EXPECT_EQ(alerts.getAlertLayerWithId(AlertId::kForceUpRoom), nullptr);

  rooms->getRoomWithRoomId(1023)->setMax(0);
  gMgr().getUserManager()->setBean(1000000000);
  root().retsetGame();
  settle();
  EXPECT_EQ(alerts.getAlertLayerWithId(AlertId::kForceUpRoom), nullptr);
  rooms->reloadConfig();
}

// Plays a hand to its end on auto-play and hears the result banners' sounds from then on.
class GameSingleBannerTest : public GameSingleHandTest {
 protected:
  void SetUp() override {
    GameSingleHandTest::SetUp();
    setValue(kSoundState, true);
    gAudioMgr().setEffectListener([this](const std::string& name) {
      if (name.rfind("sound/p_", 0) == 0) bannerSounds.push_back(name);
    });
  }
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    GameSingleHandTest::TearDown();
  }
  std::shared_ptr<SeatEndAlertLayerBase> playToBanner() {
    startRound();
    gMgr().getSeatManager()->requestHost(kSelfRobotId);
    std::shared_ptr<SeatEndAlertLayerBase> banner;
    for (int i = 0; i < 20000 && !banner; ++i) {
      step(0.05f);
      banner = openDialog<SeatEndAlertLayerBase>(*screen().getAlertRootLayer());
    }
    return banner;
  }
  std::vector<std::string> bannerSounds;
};

TEST_F(GameSingleBannerTest, TheBannerFitsTheOwnResultAndPlaysTwoSecondsAfterTheEnd) {
  const auto banner = playToBanner();
  ASSERT_NE(banner, nullptr) << "the hand never ended";
  const auto settleData = gMgr().getSeatManager()->getRoundEnd()->getLocalSettleData();
  ASSERT_NE(settleData, nullptr);
  const int status = settleData->getWinStatusWithDirection(kBottomIndex);
  const bool fits = status == kWinStatus    ? dynamic_cast<SeatEndWinAlertLayer*>(banner.get()) != nullptr
                    : status == kLoseStatus ? dynamic_cast<SeatEndLoseAlertLayer*>(banner.get()) != nullptr
                                            : dynamic_cast<SeatEndTieAlertLayer*>(banner.get()) != nullptr;
  EXPECT_TRUE(fits) << "own status " << status;
  float waited = 0;
  while (bannerSounds.empty() && waited < 3) {
    step(0.01f);
    waited += 0.01f;
  }
  ASSERT_EQ(bannerSounds.size(), 1u);
  // The banner was found up to one 0.05 s frame after the end of the hand.
  EXPECT_GT(waited, 1.94f);
  EXPECT_LT(waited, 2.02f);
}

TEST_F(GameSingleBannerTest, ClosingAllDialogsBeforePlayOpensTheSettlementAtOnceAndSilently) {
  ASSERT_NE(playToBanner(), nullptr) << "the hand never ended";
  auto& alerts = *screen().getAlertRootLayer();
  alerts.popAllAlertLayer(false, false);
  step(0.01f);
  EXPECT_NE(openDialog<SettleLayer>(alerts), nullptr);
  EXPECT_EQ(openDialog<SeatEndAlertLayerBase>(alerts), nullptr);
  for (int i = 0; i < 80; ++i) step(0.05f);
  EXPECT_TRUE(bannerSounds.empty());
}

// A hand the robots play to its end at the table (the fixture's seed makes it one with a claim and
// a win), heard through the audio engine on the dummy driver: the deal, the discards and each
// discarded tile's name, every claim and the win by name in its player's voice, then the result
// banner, each from a file of the package that the engine loads and starts.
class GameSingleSoundTest : public GameSingleHandTest {
 protected:
  void SetUp() override {
    GameSingleHandTest::SetUp();
    setValue(kSoundState, true);
    gAudioMgr().setEffectListener([this](const std::string& name) { heard.push_back(name); });
  }
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    GameSingleHandTest::TearDown();
  }
  // The voice folder and clip prefix of a seated player, by its sex.
  static std::string voiceOf(int uid) {
    for (const auto& player : *single().getGameRoomData()->getPlayerDataArr()) {
      if (player->getUid() == uid) return player->getSex() == kFemale ? "voice/woman/w_" : "voice/man/m_";
    }
    return "";
  }
  // Whether one of the clips was heard in the voice of that player.
  bool heardFrom(int uid, const std::vector<const char*>& clips) const {
    for (const char* clip : clips) {
      if (std::find(heard.begin(), heard.end(), voiceOf(uid) + clip + ".mp3") != heard.end()) return true;
    }
    return false;
  }
  std::vector<std::string> heard;
};

TEST_F(GameSingleSoundTest, AHandPlayedToItsEndSoundsEveryClaimAndTheWinFromThePackage) {
  auto& engine = pf::AudioEngine::getInstance();
  ASSERT_TRUE(engine.isAvailable()) << "the dummy audio driver must open";
  // The clips a claim or a win may be said with.
  const std::map<int, std::vector<const char*>> calls = {
      {MjAction::kChow, {"chow"}},           {MjAction::kPeng, {"pong", "pong2"}},
      {MjAction::kMingGang, {"kong"}},       {MjAction::kAnGang, {"kong"}},
      {MjAction::kChowGang, {"kong"}},       {MjAction::kTing, {"ting", "ting2"}},
      {MjAction::kDrawWin, {"hu", "hu2", "hu3"}}, {MjAction::kChowWin, {"hu", "hu2", "hu3"}},
      {MjAction::kQiangGangWin, {"hu", "hu2", "hu3"}}, {MjAction::kDiscardGangWin, {"hu", "hu2", "hu3"}},
      {MjAction::kGangDrawWin, {"flowerkong"}},
  };
  startRound();
  gMgr().getSeatManager()->requestHost(kSelfRobotId);
  std::vector<std::pair<int, int>> claims;  // uid, kind of every claim and win applied
  int number = -1;
  std::shared_ptr<SeatEndAlertLayerBase> banner;
  for (int i = 0; i < 20000 && !banner; ++i) {
    step(0.05f);
    if (const auto last = round()->getLastActionData(); last && last->getNumber() != number) {
      number = last->getNumber();
      for (const auto& win : last->getWinDataArr().value_or(std::vector<SeatWinDataPtr>{})) {
        // Any other kind of win is said as a plain win.
        if (win) claims.emplace_back(win->getUid(), calls.count(win->getAction()) ? win->getAction() : MjAction::kDrawWin);
      }
      if (!last->isWinAction() && calls.count(last->getAction())) claims.emplace_back(last->getUid(), last->getAction());
    }
    banner = openDialog<SeatEndAlertLayerBase>(*screen().getAlertRootLayer());
  }
  ASSERT_NE(banner, nullptr) << "the hand never ended";
  for (int i = 0; i < 60; ++i) step(0.05f);  // the banner's sound, 2 s after the end

  EXPECT_GE(claims.size(), 2u) << "the seeded hand has a claim and a win";
  for (const auto& [uid, kind] : claims) EXPECT_TRUE(heardFrom(uid, calls.at(kind))) << "action " << kind << " of " << uid;
  for (const char* effect : {"sound/fapai.mp3", "sound/dapai.mp3"}) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), effect), heard.end()) << effect;
  }
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& n) { return n.rfind("sound/p_", 0) == 0; }), 1)
      << "one result banner";
  const std::set<std::string> unique(heard.begin(), heard.end());
  // The hand ran faster than its sounds, whose channels may all be taken still: each file gets one.
  for (const auto& name : unique) {
    EXPECT_NE(engine.playEffect(name), pf::AudioEngine::kNoEffect) << name << " does not sound from the package";
  }
}

// The mixer behind its effects, as on a machine whose audio device has stalled: SDL's disk driver
// waits a second for each 23 ms buffer, so the effects asked for are still on their channels when
// the next ones come. Through the table's settings the music goes off and on, then many taps, a
// whole hand on auto-play to its settlement and the settlement's continue: every effect, the last
// ones too, must be on a channel of the mixer the moment it is asked for.
TEST_F(GameSingleSoundTest, WithTheMixerBehindEveryEffectOfManyTapsAndAHandIsOnAChannel) {
  testsupport::AudioDriverScope stalled("disk", (dir_.path() / "sound.raw").string(), "1000");
  auto& engine = pf::AudioEngine::getInstance();
  ASSERT_TRUE(engine.isAvailable()) << "the disk audio driver must open";
  std::size_t looked = 0;
  std::vector<std::string> unheard;
  const auto look = [&] {  // every effect of the package asked for since the last look
    for (; looked < heard.size(); ++looked) {
      const std::string& name = heard[looked];
      if (pf::FileUtils::getInstance().isFileExist(name) && !engine.isFilePlaying(name)) unheard.push_back(name);
    }
  };

  auto& alerts = *screen().getAlertRootLayer();
  const auto& menu = root().getUiLayer()->getMoreMenu();
  tap(*menu->getRootBtn());
  step(0.5f);
  tap(*menu->getSettingBtn());
  settle();
  const auto settings = openDialog<GameSettingLayer>(alerts);
  ASSERT_NE(settings, nullptr) << "the table's settings open from its menu";
  for (const bool on : {false, true}) {
    settings->getMusicSwitch()->setOn(on);
    step(0.2f);
  }
  EXPECT_EQ(getValue(kBgMusicState), true);
  alerts.popAllAlertLayer(false, false);
  step(0.1f);
  for (int i = 0; i < 40; ++i) {
    tap(*menu->getRootBtn());
    step(0.02f);
    look();
  }
  const auto taps = std::count(heard.begin(), heard.end(), "sound/click.mp3");
  EXPECT_GT(taps, 32) << "more clicks than the mixer has channels";

  startRound();
  gMgr().getSeatManager()->requestHost(kSelfRobotId);
  std::shared_ptr<SettleLayer> settlement;
  for (int i = 0; i < 20000 && !settlement; ++i) {
    step(0.05f);
    look();
    settlement = openDialog<SettleLayer>(alerts);
  }
  ASSERT_NE(settlement, nullptr) << "the hand never reached its settlement";
  step(2.0f);  // the cards have flown in
  look();
  const std::size_t beforeContinue = heard.size();
  tap(*settlement->getContinuePlayBtn());
  look();
  EXPECT_GT(heard.size(), beforeContinue) << "the continue button sounds";
  EXPECT_TRUE(unheard.empty()) << unheard.size() << " of " << heard.size() << " effects found no channel, the first "
                               << unheard.front() << ", the last " << unheard.back();
}

}  // namespace
}  // namespace mj
