// The local game runner: a single-play round dealt and played through text rows on the virtual
// clock, with the robots on the round's other seats and no server.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/user/UserManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "app/AppViews.h"
#include "ui/views/game/seat/TPSettleLayerBase.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/game/table/GameRankmatchInfoNode.h"
#include "ui/views/game/table/SeatEndAnimateNode.h"
#include "devtools/TestGameLayer.h"
#include "devtools/TestGameRankmatchInfoLayer.h"
#include "devtools/TestSeatStepLayer.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

using testsupport::tap;
using pf::Table;

// The parser is static, so it is checked without a scene. The six texts cover both sides of the
// floor: "0.05" and "-3" are numbers below 0.1 and are raised to it, "x" and the empty text hold
// no number and give 0.1 too, while "2" and "1.25" come back unchanged.
TEST(TestGameLayerDelay, TheDelayTextIsANumberOfAtLeastATenthOfASecond) {
  const struct {
    const char* text;
    float delay;
  } cases[] = {{"0.05", 0.1f}, {"x", 0.1f}, {"", 0.1f}, {"2", 2.0f}, {"1.25", 1.25f}, {"-3", 0.1f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TestGameLayer::delayOf(c.text), c.delay) << c.text;
}

// Records the robots' start and stop events while a test drives the runner. A test clears the
// record just before the step it watches and then compares the whole sequence, so an extra event
// fails as surely as a missing one.
class TestGameLayerTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    // GTEST_SKIP returns from SetUp, so nothing below runs in a release build and the test body is
    // skipped. TearDown still runs then and must cope with a fixture that is only half set up.
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    // Both listeners append to the same vector, which keeps the order between a stop and a start.
    // They are registered under this, the owner that TearDown unregisters.
    regMsg(this, [this](const std::string& name, const BusPayload&) { robotEvents_.push_back(name); },
           EVENT_START_GAMEAI);
    regMsg(this, [this](const std::string& name, const BusPayload&) { robotEvents_.push_back(name); },
           EVENT_STOP_GAMEAI);
    enterStore();
    gMgr().getUserManager()->setBean(20000);
  }
  void TearDown() override {
    // The listeners capture the fixture, so they have to go before it is destroyed. This also
    // covers the pause counter that one test registers under the same owner and whose local
    // variable is gone by now.
    unregAllMsg(this);
    // The seat manager is reached through the global registry, so a round left in it could show up
    // in the next test, and some tests rely on opening the runner without one.
    gMgr().getSeatManager()->setSeatData(nullptr);
    // The preview's times are fixed at the first load and would otherwise carry over from one test
    // to the next.
    TestGameRankmatchInfoLayer::forgetCases();
    TableSceneFixture::TearDown();
  }
  // The view is made by name, which needs the registration done in SetUp. A failed ASSERT leaves
  // only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to avoid going on with a null
  // layer.
  void open() {
    layer_ = std::dynamic_pointer_cast<TestGameLayer>(ViewRegistry::createView("test.TestGameLayer"));
    ASSERT_NE(layer_, nullptr);
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer_);
    settle();
  }
  // layer_ keeps pointing at the closed layer until the next open() replaces it with a new one.
  void close() {
    layer_->close();
    settle();
  }
  // "二人单机" (or "四人单机") and then "开   局".
  void deal(std::size_t mode) {
    // Modes 0 and 2 are the two-seat and four-seat single games; 1 and 3 are disabled. The mode
    // must be tapped first, because the start button appears only once a round without hands is
    // installed.
    tap(*layer_->getModeButtons()[mode]);
    ASSERT_TRUE(layer_->getStartButton()->isVisible());
    tap(*layer_->getStartButton());
    settle();
  }
  // The seat whose row lets it discard now.
  TestPlayerCardsNodePtr rowOnTurn() const {
    // Asks each row's data in turn and returns the first that may discard, or null when no seat
    // may.
    for (const auto& row : layer_->getRows())
      if (TestPlayerCardsNode::factsOf(*row->getData()).discard) return row;
    return nullptr;
  }
  static std::string uid(const SeatActionDataPtr& action) { return action ? std::to_string(action->getUid()) : ""; }

  std::vector<std::string> robotEvents_;
  std::shared_ptr<TestGameLayer> layer_;
};

TEST_F(TestGameLayerTest, WithoutARoundOnlyTheStartPanelShowsAndTheOnlineModesAreOff) {
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(layer_->getStartPanel()->isVisible());
  EXPECT_FALSE(layer_->getRowsNode()->isVisible());
  EXPECT_FALSE(layer_->getStartButton()->isVisible());
  const std::vector<bool> enabled = {true, false, true, false};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(layer_->getModeButtons()[i]->getEnabled(), enabled[i]) << i;
  // Two seconds is longer than the one second the robots wait after a deal, so an empty record
  // means no start was scheduled, not that one is still pending.
  step(2);
  EXPECT_TRUE(robotEvents_.empty()) << "no round, no robots";
  EXPECT_EQ(layer_->getDelayBox()->getText(), "1");
}

TEST_F(TestGameLayerTest, TheDelayRowStoresTheRaisedValueAndToastsIt) {
  ASSERT_NO_FATAL_FAILURE(open());
  // Each case holds the typed text, the text the box shows afterwards and the stored number. The
  // button rewrites the box with one decimal, so "2" becomes "2.0".
  const struct {
    const char* text;
    const char* shown;
    double stored;
  } cases[] = {{"0.05", "0.1", 0.1}, {"x", "0.1", 0.1}, {"", "0.1", 0.1}, {"2", "2.0", 2.0}};
  for (const auto& c : cases) {
    layer_->getDelayBox()->setText(c.text);
    tap(*layer_->getDelayButton());
    EXPECT_EQ(layer_->getDelayBox()->getText(), c.shown) << c.text;
    // Compared with a tolerance because a float 0.1 widened to double is off by about 1.5e-9,
    // which an exact comparison would reject.
    EXPECT_NEAR(VKData()[kAiDelayTime].get<double>(), c.stored, 1e-6) << c.text;
    // Toasts pile up over the loop, so only the last one belongs to the current case.
    EXPECT_EQ(testsupport::toastTexts(*app_->getController()).back(),
              std::string("设置了AI延迟时间: ") + c.shown + " 秒") << c.text;
  }
  // The last case stored 2, and a newly created layer has to read it back. On opening the box
  // shows "2", not the "2.0" written by the button.
  close();
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(layer_->getDelayBox()->getText(), "2") << "the next opening shows the stored value";
}

TEST_F(TestGameLayerTest, TheStartDealsTheRowsAndTheRobotsStartASecondLater) {
  ASSERT_NO_FATAL_FAILURE(open());
  // The two taps are made here rather than through deal(), so that the state between them can be
  // checked: the mode installs a round, but there are no rows until the start. It also leaves no
  // settle between the deal and the timed steps below.
  tap(*layer_->getModeButtons()[0]);
  ASSERT_TRUE(layer_->getSeatData()) << "a round of the two-player single hall is installed";
  EXPECT_EQ(layer_->getSeatData()->getRoom().value("hall", 0), k2SingleHall);
  EXPECT_TRUE(layer_->getRows().empty());
  EXPECT_TRUE(layer_->getStartButton()->isVisible()) << "a round without hands offers the start";
  EXPECT_FALSE(layer_->getStartPanel()->isVisible());
  // Drops whatever entering the room may have sent, so the exact lists below cover the start
  // alone.
  robotEvents_.clear();
  tap(*layer_->getStartButton());
  ASSERT_EQ(layer_->getRows().size(), 2u);
  EXPECT_FALSE(layer_->getStartButton()->isVisible());
  EXPECT_EQ(layer_->getRemainLabel()->getString(),
            "剩余牌数量：" + std::to_string(layer_->getSeatData()->getRemainCount()));
  // The start request stops the robots of a round before; they start a second after the deal.
  step(0.9f);
  EXPECT_EQ(robotEvents_, (std::vector<std::string>{"ONSTOPGAMEAI"}));
  // 0.9 + 0.2 gives 1.1 seconds since the deal, just past the one-second wait that the step before
  // stopped short of.
  step(0.2f);
  EXPECT_EQ(robotEvents_, (std::vector<std::string>{"ONSTOPGAMEAI", "ONSTARTGAMEAI"}));
  testsupport::screenshot("local_runner_two_rows");
}

TEST_F(TestGameLayerTest, TingModeTurnsATileTapIntoAReadyDeclarationUntilAReloadOrAPass) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(deal(2));
  ASSERT_EQ(layer_->getRows().size(), 4u);
  TestPlayerCardsNodePtr row = rowOnTurn();
  ASSERT_TRUE(row) << "the banker discards first";
  // The row's callbacks are called directly on the layer, without tapping the buttons.
  layer_->testPlayerCardsNodeDidClickedTing(*row);
  EXPECT_TRUE(layer_->getIsTing());
  layer_->reloadData();
  EXPECT_FALSE(layer_->getIsTing()) << "a reload cancels ting mode";
  // Ting mode is a flag of the layer, so the first row can switch it on whether or not that seat
  // is on turn.
  layer_->testPlayerCardsNodeDidClickedTing(*layer_->getRows()[0]);
  layer_->testPlayerCardsNodeDidClickedPass(*layer_->getRows()[0]);
  EXPECT_FALSE(layer_->getIsTing()) << "a pass cancels ting mode first";

  // In ting mode a tile of a hand that is not ready declares nothing: no request goes out.
  row = rowOnTurn();
  // The tile and the seat's uid are noted now because the row is looked up again after the reload,
  // while the discard at the end must match both.
  const CardDataPtr tile = row->getData()->getHandCardDataArr()->front();
  const int uidOnTurn = row->getData()->getUid();
  layer_->testPlayerCardsNodeDidClickedTing(*row);
  // The baseline for both halves: the last action must still be this very object after the ting
  // tap, and must differ from it after the plain tap.
  const SeatActionDataPtr before = layer_->getSeatData()->getLastActionData();
  layer_->testPlayerCardsNodeDidClickedCard(*row, tile);
  step(0.05f);
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData()->getLastActionData(), before);
  // Out of ting mode the same tap discards the tile.
  layer_->reloadData();
  row = rowOnTurn();
  layer_->testPlayerCardsNodeDidClickedCard(*row, tile);
  // Waits up to 40 × 0.05 = 2 seconds for the discard and stops at the first new action, so that
  // another seat's later move does not replace the one checked.
  for (int i = 0; i < 40 && layer_->getSeatData()->getLastActionData() == before; ++i) step(0.05f);
  const SeatActionDataPtr last = layer_->getSeatData()->getLastActionData();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->getAction(), MjAction::kDiscard);
  EXPECT_EQ(last->getUid(), uidOnTurn);
  EXPECT_EQ(last->getFirstCard()->getId(), tile->getId());
  testsupport::screenshot("local_runner_four_rows");
}

TEST_F(TestGameLayerTest, ARoundPlayedByTheRobotsEndsBackAtTheStartPanel) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(deal(0));
  ASSERT_EQ(layer_->getRows().size(), 2u);
  // Passes the one-second wait, so the robots are already running when the own seat is handed
  // over.
  step(1.1f);
  // The own seat on auto-play: the robots play every turn of the round.
  gMgr().getSeatManager()->requestHost(layer_->getSeatData()->getSelfUid());
  bool midRound = false;
  // The limit of 4000 steps of 0.1 is 400 seconds on the virtual clock. A round that never ends
  // therefore fails the assertion below instead of hanging the run.
  for (int i = 0; i < 4000 && gMgr().getSeatManager()->getSeatData(); ++i) {
    step(0.1f);
    // The layer's round is checked again because the step just made may have ended it after the
    // loop condition was tested. midRound limits the screenshot to the first time fewer than 40
    // tiles remain.
    if (!midRound && layer_->getSeatData() && layer_->getSeatData()->getRemainCount() < 40) {
      midRound = true;
      testsupport::screenshot("local_runner_mid_round");
    }
  }
  ASSERT_FALSE(gMgr().getSeatManager()->getSeatData()) << "the round ended and was removed";
  // The start request alone gives a stop and, a second later, a start. The end of the round must
  // then leave a stop as the last event.
  ASSERT_GE(robotEvents_.size(), 2u);
  EXPECT_EQ(robotEvents_.back(), "ONSTOPGAMEAI");
  const auto toasts = testsupport::toastTexts(*app_->getController());
  // The deal decides whether somebody wins, so both endings are accepted. The win toast tells them
  // apart, and each branch brings the runner to the same final state.
  const bool won = std::find(toasts.begin(), toasts.end(), "胡了") != toasts.end();
  if (won) {
    EXPECT_FALSE(layer_->getRows().empty()) << "the final hands stay on screen";
    step(1);
    auto dialog = std::dynamic_pointer_cast<TPSettleLayerBase>(
        app_->getController()->getAlertRootLayer()->getAlertArr().back());
    ASSERT_TRUE(dialog) << "the settlement dialog opens";
    testsupport::screenshot("local_runner_settle");
    // After a win the start panel returns through the dialog's continue callback; after a draw it
    // takes only the passing of time.
    layer_->settleLayerDidClickedContinue(*dialog);
  } else {
    step(4);  // the drawn-game banner
  }
  EXPECT_TRUE(layer_->getStartPanel()->isVisible());
  EXPECT_FALSE(layer_->getRowsNode()->isVisible());
}

TEST_F(TestGameLayerTest, ADrawnRoundStopsTheRobotsAndShowsTheStartPanelAfterTheBanner) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(deal(2));
  robotEvents_.clear();
  // Calls the drawn-game handler directly, which spares playing a whole round until the tiles run
  // out.
  layer_->onPublishFlow();
  EXPECT_EQ(robotEvents_, (std::vector<std::string>{"ONSTOPGAMEAI"}));
  EXPECT_FALSE(gMgr().getSeatManager()->getSeatData()) << "the round goes at once";
  EXPECT_TRUE(layer_->getRowsNode()->isVisible()) << "the hands stay under the banner";
  // The extra 0.1 second lets the banner finish before the panels are checked.
  step(SeatEndAnimateNode::kEndTime + 0.1f);
  EXPECT_TRUE(layer_->getStartPanel()->isVisible());
  EXPECT_FALSE(layer_->getRowsNode()->isVisible());
}

TEST_F(TestGameLayerTest, ClosingDropsOnlyTheRoundTheRunnerDealt) {
  // A table's round, installed before the runner opens: shown, the robots start, closing keeps it.
  auto& single = *gMgr().getGameSingleManager();
  ASSERT_EQ(single.enterRoomWithId(k4SingleHall, 1021, false), 0);
  ASSERT_TRUE(single.startGame());
  settle();
  robotEvents_.clear();
  // Kept to show after closing that the manager still holds this same round and not a new one.
  const auto table = gMgr().getSeatManager()->getSeatData();
  ASSERT_TRUE(table);
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(layer_->getRows().size(), 4u);
  step(1.1f);
  // Only a start is recorded: opening on a round that is already dealt makes no start request, so
  // no stop comes before it.
  EXPECT_EQ(robotEvents_, (std::vector<std::string>{"ONSTARTGAMEAI"}));
  close();
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData(), table);
  // The count stays at one, so closing sent no stop for a round the runner had not dealt.
  EXPECT_EQ(robotEvents_.size(), 1u);

  // Removes the table's round so that the second half opens on the start panel and deal() makes a
  // round of the runner's own.
  gMgr().getSeatManager()->setSeatData(nullptr);
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(deal(0));
  robotEvents_.clear();
  close();
  EXPECT_FALSE(gMgr().getSeatManager()->getSeatData());
  EXPECT_EQ(robotEvents_, (std::vector<std::string>{"ONSTOPGAMEAI"}));
}

TEST_F(TestGameLayerTest, PauseAndResumeRunTheApplicationsBackgroundHandling) {
  auto layer = std::dynamic_pointer_cast<TestSeatStepLayer>(ViewRegistry::createView("test.TestSeatStepLayer"));
  ASSERT_TRUE(layer);
  app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
  settle();
  int pauses = 0;
  // Registered after the layer has opened, so only the tap on the pause button is counted.
  regMsg(this, [&pauses](const std::string&, const BusPayload&) { ++pauses; }, EVENT_PAUSE_TABLE_SEAT);
  tap(*layer->getPauseButton());
  EXPECT_TRUE(pf::Director::getInstance().isPaused());
  EXPECT_EQ(pauses, 1) << "the table pauses";
  // The director is a shared instance, so resuming also leaves it running for the tests that
  // follow.
  tap(*layer->getResumeButton());
  EXPECT_FALSE(pf::Director::getInstance().isPaused());
}

TEST_F(TestGameLayerTest, TheRankMatchPreviewShowsTheChampionWithTimesFixedAtTheFirstLoad) {
  // Loading the cases before the layer exists fixes their times here; the layer and the last check
  // must then see the same start.
  const std::vector<Table> first = TestGameRankmatchInfoLayer::cases();
  ASSERT_EQ(first.size(), 1u);
  const auto start = first[0]["startTimestamp"].get<std::int64_t>();
  EXPECT_EQ(first[0]["endTimestamp"].get<std::int64_t>() - start, 110);
  auto layer =
      std::dynamic_pointer_cast<TestGameRankmatchInfoLayer>(ViewRegistry::createView("test.TestGameRankmatchInfoLayer"));
  ASSERT_TRUE(layer);
  app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
  settle();
  auto cell = layer->getGrid()->getCell(1);
  ASSERT_TRUE(cell);
  std::shared_ptr<GameRankmatchInfoNode> panel;
  // The cell may hold other children, so the panel is found by its type.
  for (const auto& child : cell->getChildren())
    if (auto found = std::dynamic_pointer_cast<GameRankmatchInfoNode>(child)) panel = found;
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getState(), GameRankmatchInfoNode::State::kRanking);
  EXPECT_EQ(panel->getHallId(), 10);
  testsupport::screenshot("rankmatch_preview");
  // Moves the clock on before asking again, so a case rebuilt at each call would show a later
  // start.
  step(5);
  EXPECT_EQ(TestGameRankmatchInfoLayer::cases()[0]["startTimestamp"].get<std::int64_t>(), start)
      << "reopening shows the same case";
}

// The developer tools build the rank-match panel by its name, as the client's start-up registers it.
TEST_F(TestGameLayerTest, TheRankMatchPanelIsBuiltByItsViewName) {
  const auto& opened = AppViews::getOpenedNames();
  EXPECT_NE(std::find(opened.begin(), opened.end(), "game.online.GameRankmatchInfoNode"), opened.end());
  ASSERT_TRUE(ViewRegistry::hasView("game.online.GameRankmatchInfoNode"));
  // The cast gives null if the name is bound to a different class, which hasView alone would not
  // reveal.
  auto panel = std::dynamic_pointer_cast<GameRankmatchInfoNode>(ViewRegistry::createView("game.online.GameRankmatchInfoNode"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getContentSize(), pf::Size(190, 78));
}

}  // namespace
}  // namespace mj
