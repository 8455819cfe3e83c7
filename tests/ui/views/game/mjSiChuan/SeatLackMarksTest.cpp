/*
 * Steps three seat effects around choosing a suit through time and checks their state between
 * frames: a mark that fades in with a flash, a symbol that flies from one point to another, and a
 * word followed by running dots. Each test adds its node to the fixture's scene, because step()
 * drives the animations from there. Calls made before the first step therefore show what takes
 * effect at once, and later ones what needs time.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjCardId.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/mjSiChuan/SeatLackFlyAnimateNode.h"
#include "ui/views/game/mjSiChuan/SeatLackNode.h"
#include "ui/views/game/table/SeatLackingNode.h"

namespace mj {
namespace {

using SeatLackMarksTest = testsupport::SeatViewFixture;

TEST_F(SeatLackMarksTest, AMarkFadesInAndFlashesOnlyWhenASuitIsNew) {
  auto mark = SeatLackNode::create();
  scene_->addChild(mark);
  const auto& flag = *mark->getLackFlag();
  mark->setLack(kWanType);
  EXPECT_TRUE(mark->getIsAnimate());
  step(0.02f);
  EXPECT_EQ(flag.getOpacity(), 255);
  step(0.05f);
  EXPECT_FALSE(mark->getIsAnimate());
  // The flag itself and two rings; the count drops back to 1 when the rings are gone.
  EXPECT_EQ(mark->getChildrenCount(), 3u) << "the two flash rings over the mark";
  step(0.2f);
  EXPECT_EQ(mark->getChildrenCount(), 1u) << "the flash removes itself";

  mark->setLack(kWanType);  // the same suit: nothing
  EXPECT_FALSE(mark->getIsAnimate());
  EXPECT_EQ(flag.getOpacity(), 255);

  mark->setLack(kTongType);  // a change: at once, no flash
  EXPECT_FALSE(mark->getIsAnimate());
  EXPECT_EQ(flag.getOpacity(), 255);
  EXPECT_EQ(mark->getLack(), kTongType);

  // No value hides the flag and also resets the mark, so the next suit counts as a first
  // appearance and fades in from 0 again.
  mark->setLack(std::nullopt);
  EXPECT_EQ(flag.getOpacity(), 0);
  mark->setLack(kSuoType);  // after none the first appearance plays again
  EXPECT_TRUE(mark->getIsAnimate());
  EXPECT_EQ(flag.getOpacity(), 0);
  step(0.1f);
  EXPECT_EQ(flag.getOpacity(), 255);
}

TEST_F(SeatLackMarksTest, AValueThatIsNoSuitClearsTheMark) {
  auto mark = SeatLackNode::create();
  scene_->addChild(mark);
  mark->setLack(kSuoType);
  step(0.1f);
  for (int notASuit : {0, 4, -1}) {
    mark->setLack(kSuoType);
    mark->setLack(notASuit);
    EXPECT_EQ(mark->getLackFlag()->getOpacity(), 0) << notASuit;
  }
  mark->clear();
  // -1 is the last value of the loop above: a value that is no suit is stored as given, and clear
  // hides the mark without touching it.
  EXPECT_EQ(mark->getLack(), -1) << "clear keeps the stored value";
}

TEST_F(SeatLackMarksTest, ASecondFlightWhileOneFliesIsIgnored) {
  auto fly = SeatLackFlyAnimateNode::create({569, 320, 1}, {200, 150, 0.4f});
  scene_->addChild(fly);
  std::vector<int> landed;
  fly->playAnim(kWanType, [&](SeatLackFlyAnimateNode&) { landed.push_back(1); });
  // Different numbers tell the callbacks apart; only 1 may arrive, so the second call's callback
  // is dropped and not queued.
  fly->playAnim(kTongType, [&](SeatLackFlyAnimateNode&) { landed.push_back(3); });
  EXPECT_TRUE(fly->getIsPlaying());
  ASSERT_EQ(fly->getChildrenCount(), 1u);
  // Holds its own pointer to the symbol, so position and scale can be read after landing.
  const auto symbol = fly->getChildren().front();
  EXPECT_EQ(symbol->getPosition(), pf::Vec2(569, 320));
  step(0.6f);
  EXPECT_TRUE(landed.empty()) << "still in flight";
  step(0.15f);
  EXPECT_EQ(landed, std::vector<int>{1});
  EXPECT_FALSE(fly->getIsPlaying());
  EXPECT_EQ(symbol->getPosition(), pf::Vec2(200, 150));
  EXPECT_FLOAT_EQ(symbol->getScale(), 0.4f);
  EXPECT_EQ(fly->getChildrenCount(), 1u) << "the symbol lingers over the mark";
  // 1.1 s after the start the symbol has gone, well after the callback, which came between 0.6 and
  // 0.75 s.
  step(0.35f);
  EXPECT_EQ(fly->getChildrenCount(), 0u);
  fly->playAnim(9, [&](SeatLackFlyAnimateNode&) { landed.push_back(9); });
  EXPECT_FALSE(fly->getIsPlaying()) << "no symbol for a value that is no suit";
}

TEST_F(SeatLackMarksTest, TheChoosingWordsDotsRunOneByOneAndShowAndHideOnce) {
  auto word = SeatLackingNode::create();
  scene_->addChild(word);
  const auto& images = word->getWordNodeList();
  ASSERT_EQ(images.size(), 4u);
  for (const auto& image : images) EXPECT_FALSE(image->isVisible());
  word->show();
  step(0.01f);
  EXPECT_TRUE(images[0]->isVisible());
  // Image 0 is the word itself and is skipped; 1 to 3 are the dots. One more appears every 0.2 s,
  // and the step after the third clears them.
  auto shownDots = [&] {
    int shown = 0;
    for (std::size_t i = 1; i < images.size(); ++i) shown += images[i]->isVisible();
    return shown;
  };
  EXPECT_EQ(shownDots(), 0);
  step(0.2f);
  EXPECT_EQ(shownDots(), 1);
  word->show();  // a second show does not restart the dots
  step(0.2f);
  EXPECT_EQ(shownDots(), 2);
  step(0.2f);
  EXPECT_EQ(shownDots(), 3);
  step(0.2f);
  EXPECT_EQ(shownDots(), 0) << "the dots vanish together";
  word->hide();
  word->hide();
  EXPECT_FALSE(word->getIsShow());
  // Longer than two dot steps, so a dot cycle still running after hide would show up here.
  step(0.5f);
  for (const auto& image : images) EXPECT_FALSE(image->isVisible());
  EXPECT_TRUE(word->isVisible()) << "the node itself stays visible";
}

}  // namespace
}  // namespace mj
