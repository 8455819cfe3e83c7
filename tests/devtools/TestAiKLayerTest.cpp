// The luck-line window with its seat panels, and the robot chat factor tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/ai/AiKParamsManager.h"
#include "services/models/user/UserManager.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "devtools/TestAiConfigLayer.h"
#include "devtools/TestAiKLayer.h"
#include "devtools/TestChangeChatFactor.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

using testsupport::tap;
using pf::Table;

TEST(TestAiKPlayerNodeText, EachRowShowsBeforeAndAfterReadyAndNilForWhatIsAbsent) {
  const Table params = {{"k", 3},
                        {"level", 1},
                        {"bestDrawPro", 40},
                        {"beforeTing", {{"bestDrawWeight", 10}, {"maxPointDouble", 8}}},
                        {"afterTing", {{"bestDrawWeight", 2.5}}}};
  // The value before the slash comes from beforeTing and the one after it from afterTing. A whole
  // number prints without decimals, so 10 and 2.5 give "10/2.5"; a key missing on one side gives
  // nil on that side only.
  EXPECT_EQ(TestAiKPlayerNode::beforeAfter(params, "bestDrawWeight"), "10/2.5");
  EXPECT_EQ(TestAiKPlayerNode::beforeAfter(params, "maxPointDouble"), "8/nil");
  EXPECT_EQ(TestAiKPlayerNode::beforeAfter(params, "goodDrawWeight"), "nil/nil");

  // The argument is the panel's index, and 2 is the panel with the robot thresholds.
  auto robot = TestAiKPlayerNode::create(2), human = TestAiKPlayerNode::create(1);
  EXPECT_TRUE(robot->getBox("必加倍")) << "the robot thresholds are on panel 2 only";
  EXPECT_FALSE(human->getBox("必加倍"));
  EXPECT_EQ(human->getBox("极好牌")->getText(), "--");
  human->setParamsValue(std::nullopt);
  EXPECT_EQ(human->getBox("极好牌")->getText(), "--") << "an absent table changes nothing";
  // Unlike an absent table, a present one rewrites the boxes: the self-draw chance has no key in
  // params and turns from "--" to "nil", while bestDrawPro fills the draw chance with 40.
  robot->setParamsValue(params);
  const struct {
    const char* title;
    const char* text;
  } rows[] = {{"极好牌", "10/2.5"}, {"必加倍", "8/nil"}, {"AI级别", "1"}, {"k", "3"}, {"1级摸牌", "40"}, {"1级自摸", "nil"}};
  for (const auto& r : rows) EXPECT_EQ(robot->getBox(r.title)->getText(), r.text) << r.title;
}

TEST(TestAiConfigText, SlotsTakeTheValuesInTurnWithNilForWhatIsAbsent) {
  // A null value and a missing argument both read as nil, so a short list still fills each slot.
  EXPECT_EQ(TestAiConfigLayer::fill("a：%s b：%s c：%s", {Table(3), Table(), Table(true)}), "a：3 b：nil c：true");
  EXPECT_EQ(TestAiConfigLayer::fill("%s-%s", {Table(1.5)}), "1.5-nil");
  EXPECT_EQ(TestAiConfigLayer::seatText(nullptr), "");
}

// Keeps empty lines, so n newlines give n + 1 entries: "a\n\nb" gives "a", "" and "b", and an
// empty text gives one empty line. Tests that address a line by its index rely on this.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // The loop has no condition because the piece after the last newline must be stored before
  // leaving. With a trailing newline, from equals the text's length, which substr accepts and
  // answers with an empty string.
  for (std::size_t at = text.find('\n'); ; at = text.find('\n', from)) {
    lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return lines;
}

// Opens the tools by their registered names over the store screen, with dealRoom for the tests
// that need a live round.
class TestAiKLayerTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    // The names must be registered before open() can create a layer from them.
    TestViews::registerViews();
    enterStore();
    gMgr().getUserManager()->setBean(20000);
  }
  void TearDown() override {
    // Drops the round a test dealt before the base tears down, so the next test starts with none.
    gMgr().getSeatManager()->setSeatData(nullptr);
    TableSceneFixture::TearDown();
  }
  template <class Layer>
  std::shared_ptr<Layer> open(const char* name) {
    auto layer = std::dynamic_pointer_cast<Layer>(ViewRegistry::createView(name));
    // Google Test's fatal assertions need a void function, so this one only records the failure
    // and may return null. Callers assert the result before using it.
    EXPECT_NE(layer, nullptr);
    if (layer) app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
  std::vector<std::string> toasts() const { return testsupport::toastTexts(*app_->getController()); }
  static std::vector<std::string> panelTexts(const TestAiKPlayerNode& panel) {
    std::vector<std::string> texts;
    // The threshold title is left out on purpose: getBox gives null for it on a panel other than
    // the second, and the text is read without a check.
    for (const char* title : {"极好牌", "好牌", "中牌", "差牌", "随机", "AI级别", "k", "1级摸牌", "1级自摸"})
      texts.push_back(panel.getBox(title)->getText());
    return texts;
  }
  // A dealt round of the single-play room.
  static void dealRoom(int hallId, int roomId) {
    // The assertions leave only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(gMgr().getGameSingleManager()->enterRoomWithId(hallId, roomId, false), 0);
    ASSERT_TRUE(gMgr().getGameSingleManager()->startGame());
    settle();
    ASSERT_TRUE(gMgr().getSeatManager()->getSeatData());
  }
};

TEST_F(TestAiKLayerTest, KStepsStopAtElevenEitherWay) {
  const struct {
    double from;
    bool add;
    double to;
  } cases[] = {{11, true, 11}, {10, true, 11}, {-11, false, -11}, {0, false, -1}};
  // Each case sets K before opening a fresh window and takes one step: 10 goes up to 11, 11 stays
  // at 11, -11 stays at -11, and 0 goes down to -1.
  for (const auto& c : cases) {
    AiKParamsManager::getInstance().setK(c.from);
    auto layer = open<TestAiKLayer>("test.TestAiKLayer");
    ASSERT_TRUE(layer);
    tap(c.add ? *layer->getAddButton() : *layer->getMinusButton());
    // Stored without today's bounds, which only the reading applies.
    EXPECT_DOUBLE_EQ(VKData()[AiKParamsManager::kAkKline].get<double>(), c.to) << c.from;
    EXPECT_EQ(layer->getKLabel()->getString(), TestAiKLayer::kText(c.to)) << c.from;
    layer->close();
    settle();
  }
  EXPECT_EQ(TestAiKLayer::kText(11), "K=11.0");
}

TEST_F(TestAiKLayerTest, TheFirstStepAfterAFixedLuckLineRemovesItWithAToast) {
  // K and the fixed value differ, so the label shows which of them is in use: the step gives 5
  // from the fixed 4, where K alone would have given 1.
  AiKParamsManager::getInstance().setK(0);
  VKData()[AiKParamsManager::kAkTestK] = 4;
  auto layer = open<TestAiKLayer>("test.TestAiKLayer");
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->getKLabel()->getString(), "K=4.0") << "the fixed value stands in for K";
  layer->addK();
  EXPECT_FALSE(VKData().contains(AiKParamsManager::kAkTestK));
  EXPECT_EQ(layer->getKLabel()->getString(), "K=5.0") << "the step starts from the fixed value";
  EXPECT_EQ(toasts(), (std::vector<std::string>{"已清理固定的k系数"}));
  // The fixed value is already gone, so this step has nothing to clear. The list still holds the
  // first toast, hence the unchanged count of one.
  layer->minusK();
  EXPECT_EQ(toasts().size(), 1u) << "the next step shows no toast";
  EXPECT_EQ(layer->getKLabel()->getString(), "K=4.0");
}

TEST_F(TestAiKLayerTest, APickedHallCountsAtTheNextStepAndATwoPlayerPreviewKeepsPanelsThreeAndFour) {
  AiKParamsManager::getInstance().setK(2);
  auto layer = open<TestAiKLayer>("test.TestAiKLayer");
  ASSERT_TRUE(layer);
  const auto& panels = layer->getPanels();
  ASSERT_EQ(panels.size(), 4u);
  for (const auto& panel : panels) EXPECT_NE(panel->getBox("AI级别")->getText(), "--") << panel->getIndex();
  testsupport::screenshot("ai_k_window");
  // The texts are taken before the hall changes, for comparison after the pick and again after the
  // step.
  const auto third = panelTexts(*panels[2]), fourth = panelTexts(*panels[3]);
  layer->getHallPicker()->setText(std::to_string(k2SingleHall));
  EXPECT_EQ(panelTexts(*panels[2]), third) << "picking changes no panel";
  // The step is what carries the picker's hall into the parameters manager. The two-player preview
  // then has data for panels 1 and 2 only, so the other two keep the texts of the earlier preview.
  layer->addK();
  EXPECT_EQ(AiKParamsManager::getInstance().getHallId(), k2SingleHall);
  EXPECT_EQ(panels[0]->getBox("AI级别")->getText(), "0") << "panel 1 is the player";
  EXPECT_EQ(panelTexts(*panels[2]), third);
  EXPECT_EQ(panelTexts(*panels[3]), fourth);
}

TEST_F(TestAiKLayerTest, ViewingShowsTheRoundsParametersWithTheTwoPlayerRobotOnPanelTwo) {
  auto layer = open<TestAiKLayer>("test.TestAiKLayer");
  ASSERT_TRUE(layer);
  // Without a round the switch goes back off and the overlay stays hidden, so the window remains
  // editable.
  layer->viewingChanged(true);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"无牌局可查看"}));
  EXPECT_FALSE(layer->getViewingSwitch().switchButton->getOn());
  EXPECT_FALSE(layer->getOverlay()->isVisible());

  ASSERT_NO_FATAL_FAILURE(dealRoom(k2SingleHall, 1011));
  const auto round = gMgr().getSeatManager()->getSeatData();
  // In the two-player room the robot sits at the top seat, yet its parameters belong on panel 2.
  const auto robot = round->getPlayerCardsDataWithDirection(kTopIndex);
  ASSERT_TRUE(robot && robot->getAiParams());
  // A marker level of 9 on each panel shows which ones viewing rewrites: panel 2 takes the robot's
  // level, while panel 3 must still read 9.
  for (auto& panel : layer->getPanels()) panel->setParamsValue(Table{{"level", 9}});
  layer->getViewingSwitch().switchButton->setOn(true);
  // The handler is called directly with the state the switch was just given.
  layer->viewingChanged(true);
  EXPECT_TRUE(layer->getOverlay()->isVisible());
  const Table& params = *robot->getAiParams();
  EXPECT_EQ(layer->getPanels()[1]->getBox("AI级别")->getText(), TestAiKPlayerNode::valueText(params["level"]));
  // The seats' records show every field: a robot that is not the level-1 one draws with no chances.
  for (const char* chance : {"1级摸牌", "1级自摸"}) {
    EXPECT_EQ(layer->getPanels()[0]->getBox(chance)->getText(), "0") << "the own seat, " << chance;
  }
  // A level-1 robot may have draw chances, so zero is expected only for the other levels.
  if (params["level"] != 1) {
    EXPECT_EQ(layer->getPanels()[1]->getBox("1级摸牌")->getText(), "0");
  }
  EXPECT_EQ(layer->getPanels()[2]->getBox("AI级别")->getText(), "9") << "panel 3 gets none";
  EXPECT_EQ(layer->getHallPicker()->getText(), std::to_string(k2SingleHall));
  // The overlay takes the tap and answers with a toast that editing is off while a round is
  // viewed.
  tap(*layer->getOverlay());
  EXPECT_EQ(toasts().back(), "正在查看当前牌局参数，不可编辑");
  layer->viewingChanged(false);
  EXPECT_FALSE(layer->getOverlay()->isVisible());
}

TEST_F(TestAiKLayerTest, TheStatusViewerShowsTheLastPreviewAndTheSeatsReservedTiles) {
  auto window = open<TestAiKLayer>("test.TestAiKLayer");
  ASSERT_TRUE(window);
  // No step is taken here: opening the window is enough to produce a preview.
  const Table last = AiKParamsManager::getInstance().getLastAiParams();
  ASSERT_TRUE(last.is_object()) << "the opening preview became the last parameters";
  window->close();
  settle();
  ASSERT_NO_FATAL_FAILURE(dealRoom(k4SingleHall, 1021));
  auto viewer = open<TestAiConfigLayer>("test.TestAiConfigLayer");
  ASSERT_TRUE(viewer);
  const std::vector<std::string> lines = linesOf(viewer->getStatusLabel()->getString());
  // The checks below use fixed line numbers, blank lines included, so adding or removing a line in
  // the status text means moving these indexes too.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[6], "今天 节奏相关：");
  EXPECT_EQ(lines[19], "最近一局牌状态：");
  // Read again after the deal, as the viewer must show the current parameters and not the preview
  // checked above.
  const Table now = AiKParamsManager::getInstance().getLastAiParams();
  EXPECT_EQ(lines[20], "大厅ID：" + std::to_string(k4SingleHall));
  // The expected line goes through the same fill, so a missing field becomes nil on both sides.
  EXPECT_EQ(lines[21], TestAiConfigLayer::fill("玩家：控制发牌类型：%s    发牌的数量：%s",
                                               {now.value("playerDealId", Table()), now.value("playerDealCount", Table())}));
  const std::vector<std::string> seats = linesOf(viewer->getSeatLabel()->getString());
  const auto& hands = gMgr().getSeatManager()->getSeatData()->getPlayerCardsDataArr();
  ASSERT_EQ(seats.size(), hands.size());
  for (std::size_t i = 0; i < hands.size(); ++i) {
    const std::string head = std::to_string(hands[i]->getUid()) + ": ";
    // rfind from position 0 can match only at the start, so this is a prefix test. Lines must
    // follow the order of the hands.
    EXPECT_EQ(seats[i].rfind(head, 0), 0u) << seats[i];
    // Only a hand with no reserved tiles has its whole line checked; for the others the uid prefix
    // is enough.
    if (!hands[i]->getDealCardDataArr()) {
      EXPECT_EQ(seats[i], head + "不发牌");
    }
  }
  testsupport::screenshot("ai_status_viewer");
}

TEST_F(TestAiKLayerTest, TheChatFactorIsSetOnlyDuringAPlayingRoundWithChatOn) {
  auto tool = open<TestChangeChatFactor>("test.TestChangeChatFactor");
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->getIntervalBox()->getText(), "0");
  // With no round the tool refuses before it looks at the chat setting.
  tap(*tool->getConfirmButton());
  EXPECT_EQ(toasts().back(), "请在牌局中设置");
  ASSERT_NO_FATAL_FAILURE(dealRoom(k4SingleHall, 1021));
  // The status is set by hand, so the round counts as playing without being played to that point.
  // Chat is then off, which brings up the second refusal.
  gMgr().getSeatManager()->getSeatData()->setStatus(kSeatPlaying);
  VKData()[kChatState] = false;
  tap(*tool->getConfirmButton());
  EXPECT_EQ(toasts().back(), "请在系统设置中打开聊天");
  VKData()[kChatState] = true;
  // The chance box holds no number, so the toast reports 5 for it, while the untouched interval
  // box still gives 0.
  tool->getChanceBox()->setText("x");
  tap(*tool->getConfirmButton());
  EXPECT_EQ(toasts().back(), "聊天AI系数修改后为时间：0 概率：5") << "no number counts as absent";
}

}  // namespace
}  // namespace mj
