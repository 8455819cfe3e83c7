// The void-suit picker on a Sichuan single-play table run as the client runs it: the scene, its
// controller, the real seat driver and robots on the virtual clock.
#include "ui/views/game/table/SeatLackPickerLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/guide/GameTypeGuideLayer.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tapAt;

class SeatLackPickerLayerTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    openDealtTable(103, 1031, 0.01f);  // a Sichuan room
  }
  static std::optional<int> ownLack() {
    return single().getSeatData()->getPlayerCardsDataWithUid(root().getSeatLayer()->getSelfUid())->getLack();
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
  // The suggestion is a suit with the fewest tiles in hand (ties are broken at random).
  std::map<int, int> tally{{1, 0}, {2, 0}, {3, 0}};
  for (const auto& card : hand->getHandCardDataArr().value_or(CardDataArr{})) ++tally[(card->getId() - 1) / 9 + 1];
  const int fewest = std::min({tally[1], tally[2], tally[3]});
  ASSERT_TRUE(open->getBestLack().has_value());
  ASSERT_TRUE(tally.count(*open->getBestLack()));
  EXPECT_EQ(tally[*open->getBestLack()], fewest);
  // A second open finds the picker there and does nothing.
  root().getSeatLayer()->showLackingLayer(pf::Table{{"bestLack", 1}});
  EXPECT_EQ(picker(), open);
  step(1.3f);  // the suggested suit's glow is in its loop
  const pf::Image shot = testsupport::screenshot("sichuan_table_lack_picker");
  // The buttons hang below the frame: their centres are 65 below its lower edge.
  const auto& middle = *buttons[1];
  const pf::Vec2 centre = middle.convertToWorldSpace(
      pf::Vec2(middle.getContentSize().width / 2, middle.getContentSize().height / 2));
  const auto& root = *open->getRootNode();
  EXPECT_NEAR(centre.y, root.convertToWorldSpace(pf::Vec2(0, 0)).y + SeatLackPickerLayer::kButtonY, 0.5f);
  EXPECT_NEAR(centre.x, root.convertToWorldSpace(pf::Vec2(186, 0)).x, 0.5f);
  // The table shows undimmed beside the dialog: the cloth keeps its green.
  const auto cloth = shot.pixel(300, 320);
  EXPECT_GT(cloth.g, cloth.r + 30);
}

TEST_F(SeatLackPickerLayerTest, BackKeyAndOutsideTapsKeepItOpenAndTheTableVisible) {
  const auto open = picker();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->getBlockLayer()->getColorLayer()->getOpacity(), 0) << "the table stays undimmed";
  EXPECT_FALSE(open->backKeyOnClicked());
  tapAt(pf::Vec2(40, 600));
  step(0.5f);
  EXPECT_EQ(picker(), open);
  EXPECT_FALSE(open->getHiding());
  EXPECT_FALSE(ownLack());
}

TEST_F(SeatLackPickerLayerTest, TheCountdownEndsWithTheSuggestedSuitAndAToast) {
  const auto open = picker();
  ASSERT_TRUE(open && open->getBestLack());
  const auto suggested = open->getBestLack();
  for (int second = 1; second <= 10; ++second) step(1.0f);
  EXPECT_EQ(open->getTickLabel()->getString(), "0秒");
  EXPECT_FALSE(ownLack());
  const std::size_t toastsBefore = toastCount();
  step(1.0f);
  EXPECT_EQ(toastCount(), toastsBefore + 1) << "定缺超时，系统已托管定缺!";
  EXPECT_EQ(ownLack(), suggested);
  step(0.05f);
  EXPECT_FALSE(picker()) << "the picker is gone after the choice";
}

// A hand dealt while the variant's first-time pages are up: the picker's seconds wait until the
// pages are gone, then run from ten.
TEST_F(SeatLackPickerLayerTest, TheCountdownWaitsWhileTheFirstTimePagesCoverTheTable) {
  const auto open = picker();
  ASSERT_TRUE(open);
  root().getUiLayer()->showGuideLayer(3);
  ASSERT_TRUE(root().getUiLayer()->getIsGuideShowing());
  for (int second = 1; second <= 12; ++second) step(1.0f);
  const auto& next = root().getUiLayer()->getGuideLayer()->getContinuedBtn();
  ASSERT_TRUE(next);
  tapAt(next->convertToWorldSpace(pf::Vec2(next->getContentSize().width / 2, next->getContentSize().height / 2)));
  EXPECT_EQ(root().getUiLayer()->getGuideLayer()->getCurPage(), 2) << "a tap on 继续 turns the page";
  testsupport::screenshot("sichuan_table_lack_picker_under_guide");
  EXPECT_EQ(picker(), open) << "not chosen unseen";
  EXPECT_FALSE(open->isVisible()) << "the pages keep their touches";
  EXPECT_EQ(open->getTickLabel()->getString(), "10秒");
  EXPECT_FALSE(ownLack());
  root().getUiLayer()->getGuideLayer()->hide(false);
  step(0.05f);
  ASSERT_FALSE(root().getUiLayer()->getIsGuideShowing());
  for (int second = 1; second <= 3; ++second) step(1.0f);
  EXPECT_TRUE(open->isVisible());
  EXPECT_EQ(open->getTickLabel()->getString(), "7秒");
}

TEST_F(SeatLackPickerLayerTest, ATapChoosesThatSuit) {
  const auto open = picker();
  ASSERT_TRUE(open);
  const auto& button = open->getButtons()[2];
  const pf::Vec2 at = button->convertToWorldSpace(
      pf::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
  tapAt(at);
  EXPECT_EQ(ownLack(), 3);
  EXPECT_TRUE(open->getHiding());
  step(0.05f);
  EXPECT_FALSE(picker());
}

}  // namespace
}  // namespace mj
