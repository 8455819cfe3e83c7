// The void-suit picker on a Sichuan single-play table run as the client runs it: the scene, its
// controller, the real seat driver and robots on the virtual clock.
#include "app/views/game/table/SeatLackPickerLayer.h"

#include <gtest/gtest.h>

#include "app/ManagerRegistry.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/HandConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/GameSingleController.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiFixture.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneFixture.h"
#include "app/uikit/AlertRootLayer.h"
#include "app/views/game/table/GameRootLayerBase.h"
#include "app/views/ToastRootLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// SetUp leaves each test with the deal finished and the void-suit choice pending. The static
// helpers look their object up again through the running scene at each call, so they work only
// once the scene has been entered, and they do not go stale between steps.
class SeatLackPickerLayerTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    AiManager::reset();
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    aitest::AiTablesScope::begin();
    auto& files = pf::FileUtils::getInstance();
    // The empty entry adds the source root itself.
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR "/") + folder, true);
    }
    // The tables are reloaded only after the search paths are in place, so their files are looked
    // up there.
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    gMgr().getSeatManager()->initPublishListener();
    gMgr().getUserManager()->setBean(20000);
    // A failed assertion here ends SetUp and the test body is not run, so the tests may rely on a
    // dealt table. TearDown still runs.
    ASSERT_EQ(single().enterRoomWithId(103, 1031, false), 0);  // a Sichuan room
    enter("GameSingleScene");
    settle();
    ASSERT_TRUE(single().startGame());
    settle();
    // Bounded wait: at most 200 steps of 0.05, ten virtual seconds, and it stops at the first
    // frame where the deal is over. The assertion after it tells a finished deal from a used-up
    // bound.
    for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
    ASSERT_FALSE(root().getIsDealing());
    // One more frame past the deal's end, kept tiny because the first test still expects the full
    // ten seconds on the countdown.
    step(0.01f);
  }
  void TearDown() override {
    aitest::AiTablesScope::end();
    SceneFixture::TearDown();
    AiManager::reset();
  }
  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  static GameSingleController& screen() {
    // The reference cast throws std::bad_cast when the running scene has another kind of
    // controller, rather than handing back null.
    return dynamic_cast<GameSingleController&>(*runningScene().getController());
  }
  static GameRootLayerBase& root() { return *screen().getTableRootLayer(); }
  static AlertRootLayer& alerts() { return *screen().getAlertRootLayer(); }
  // Null when no lacking alert is on the stack or it is of another type, which is how the tests
  // see that the picker has gone. A test that keeps the returned pointer keeps the layer alive, so
  // its state can still be read after its removal.
  static std::shared_ptr<SeatLackPickerLayer> picker() {
    return std::dynamic_pointer_cast<SeatLackPickerLayer>(alerts().getAlertLayerWithId(AlertId::kLacking));
  }
  // Empty until the own seat has a void suit. The tests that expect false check for the absence of
  // a value, so even a stored 0 would count as a choice.
  static std::optional<int> ownLack() {
    return single().getSeatData()->getPlayerCardsDataWithUid(root().getSeatLayer()->getSelfUid())->getLack();
  }
  // Press and release share touch id 0 and one position, with no frame between them, so any effect
  // seen right after the call came from the touch handling itself.
  static void tap(const pf::Vec2& at) {
    auto& touches = pf::Director::getInstance().getEventDispatcher();
    touches.dispatchTouch(pf::TouchPhase::Began, 0, at);
    touches.dispatchTouch(pf::TouchPhase::Ended, 0, at);
  }
  static std::size_t toastCount() { return screen().getToastRootLayer()->getStackNode()->getChildrenCount(); }
};

TEST_F(SeatLackPickerLayerTest, TheDealEndOpensThePickerWithItsButtonsAndSuggestion) {
  ASSERT_EQ(single().getSeatData()->getStatus(), kSeatLack);
  const auto open = picker();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->getTickLabel()->getString(), "10秒");
  const auto& buttons = open->getButtons();
  ASSERT_EQ(buttons.size(), 3u);
  const float xs[] = {31, 186, 341};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), xs[i]);
    EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), SeatLackPickerLayer::kButtonY);
    EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(i) + 1) << "characters, bamboo, dots";
  }
  const auto hand = single().getSeatData()->getPlayerCardsDataWithUid(root().getSeatLayer()->getSelfUid());
  EXPECT_EQ(open->getBestLack(), hand->getBestLackCardType());
  // A second open finds the picker there and does nothing.
  root().getSeatLayer()->showLackingLayer(pf::Table{{"bestLack", 1}});
  EXPECT_EQ(picker(), open);
  step(1.3f);  // the suggested suit's glow is in its loop
  const pf::Image shot = testsupport::screenshot("sichuan_table_lack_picker");
  // The buttons hang below the frame: their centres are 65 below its lower edge.
  const auto& middle = *buttons[1];
  // The centre is taken in the button's own space from its content size, so the result does not
  // depend on the button's anchor point.
  const pf::Vec2 centre = middle.convertToWorldSpace(
      pf::Vec2(middle.getContentSize().width / 2, middle.getContentSize().height / 2));
  const auto& root = *open->getRootNode();
  EXPECT_NEAR(centre.y, root.convertToWorldSpace(pf::Vec2(0, 0)).y + SeatLackPickerLayer::kButtonY, 0.5f);
  EXPECT_NEAR(centre.x, root.convertToWorldSpace(pf::Vec2(186, 0)).x, 0.5f);
  // The table shows undimmed beside the dialog: the cloth keeps its green.
  const auto cloth = shot.pixel(300, 320);
  // Green must lead red by more than 30 at this one pixel.
  EXPECT_GT(cloth.g, cloth.r + 30);
}

TEST_F(SeatLackPickerLayerTest, BackKeyAndOutsideTapsKeepItOpenAndTheTableVisible) {
  const auto open = picker();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->getBlockLayer()->getColorLayer()->getOpacity(), 0) << "the table stays undimmed";
  EXPECT_FALSE(open->backKeyOnClicked());
  // A point away from the dialog. The half second that follows gives a wrongly started close time
  // to show.
  tap(pf::Vec2(40, 600));
  step(0.5f);
  EXPECT_EQ(picker(), open);
  EXPECT_FALSE(open->getHiding());
  EXPECT_FALSE(ownLack());
}

TEST_F(SeatLackPickerLayerTest, TheCountdownEndsWithTheSuggestedSuitAndAToast) {
  const auto open = picker();
  // The suggestion must exist, or the later comparison with the own suit would have nothing to
  // prove.
  ASSERT_TRUE(open && open->getBestLack());
  const auto suggested = open->getBestLack();
  // Ten steps of one second take the label from 10 to 0 without choosing. The choice falls on the
  // eleventh step, so reaching zero and acting on it are separate ticks.
  for (int second = 1; second <= 10; ++second) step(1.0f);
  EXPECT_EQ(open->getTickLabel()->getString(), "0秒");
  EXPECT_FALSE(ownLack());
  // Counted just before the deciding step, so exactly one new toast must come from it. The text
  // after the check is only the failure message and is not compared.
  const std::size_t toastsBefore = toastCount();
  step(1.0f);
  EXPECT_EQ(toastCount(), toastsBefore + 1) << "定缺超时，系统已托管定缺!";
  EXPECT_EQ(ownLack(), suggested);
  // The layer leaves the alert stack on a later frame than the choice.
  step(0.05f);
  EXPECT_FALSE(picker()) << "the picker is gone after the choice";
}

TEST_F(SeatLackPickerLayerTest, ATapChoosesThatSuit) {
  const auto open = picker();
  ASSERT_TRUE(open);
  // Index 2 is the third button, whose tag is 3, hence the void suit 3 expected below.
  const auto& button = open->getButtons()[2];
  const pf::Vec2 at = button->convertToWorldSpace(
      pf::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
  tap(at);
  EXPECT_EQ(ownLack(), 3);
  // The suit is set and hiding has begun within the tap, before any frame runs. The short step
  // after it is what removes the layer.
  EXPECT_TRUE(open->getHiding());
  step(0.05f);
  EXPECT_FALSE(picker());
}

}  // namespace
}  // namespace mj
