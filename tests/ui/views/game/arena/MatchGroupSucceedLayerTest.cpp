/*
 * Runs the match-group layer inside the arena table scene and checks its pooling animation, touch
 * blocking, row contents and cached coin animation. The timing test rests on one hand-advanced
 * clock: frame() steps the scene and adds the same amount to clock_, and the effect listener
 * stamps sounds with it. open() fills the layer before adding it to the scene, so rows and tip
 * text are ready on the first frame. Expected values follow from the gold per player passed in,
 * with twelve players to a full group.
 */
#include "ui/views/game/arena/MatchGroupSucceedLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AnimationCache.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "support/DrawnScreen.h"
#include "ui/views/game/arena/ArenaTableViewFixture.h"

namespace mj {
namespace {

class MatchGroupSucceedLayerTest : public testsupport::ArenaTableViewFixture {
 protected:
  void SetUp() override {
    ArenaTableViewFixture::SetUp();
    // Reset comes before registration. TearDown relies on the same call to drop the listener, so
    // the other order would leave sounds_ empty.
    AudioManager::reset();
    gAudioMgr().setEffectListener([this](const std::string& name) { sounds_.push_back({name, clock_}); });
  }
  void TearDown() override {
    AudioManager::reset();  // the listener points into this fixture
    ArenaTableViewFixture::TearDown();
  }
  std::shared_ptr<MatchGroupSucceedLayer> open(long long matchGold = 500) {
    auto layer = MatchGroupSucceedLayer::create();
    layer->reloadView(fullRows(), matchGold);
    addToScene(layer, 100);
    return layer;
  }
  // One frame of 1/60 s, keeping the time.
  void frame() {
    step(1.0f / 60);
    // Added after the step, so a sound played inside step() carries the time at the frame's start,
    // while a test reading clock_ after frame() sees its end. Nothing else moves clock_, so timed
    // checks have to advance through here.
    clock_ += 1.0f / 60;
  }
  // Looks at direct children only and skips hidden ones, so 0 means that no coin is showing,
  // whether it was removed or just made invisible.
  int flyingCoins(const pf::Node& layer) const {
    int coins = 0;
    for (const auto& child : layer.getChildren())
      if (child->getName() == MatchGroupSucceedLayer::kCoinName && child->isVisible()) ++coins;
    return coins;
  }
  std::vector<std::pair<std::string, float>> sounds_;
  float clock_ = 0;
};

// The pool rises in four steps to the twelve players' entry gold, the number on the envelope
// follows each step once the squash has passed, and the table is drawn on the callback at 4 s.
TEST_F(MatchGroupSucceedLayerTest, ThePoolRisesInFourStepsAndCallsBackAtFourSeconds) {
  auto layer = open(500);
  EXPECT_EQ(layer->getTipLabel()->getString(), "开赛金每人500金币，获胜队伍获得所有参赛金");
  std::vector<std::pair<float, long long>> steps;
  std::vector<std::pair<float, std::string>> shown;
  float calledAt = -1;
  int calls = 0;
  const float start = clock_;
  layer->playHongbaoAmin(
      [&] {
        calledAt = clock_ - start;
        ++calls;
      },
      500);
  const auto& savings = *layer->getSavingsNode();
  int mostCoins = 0;
  bool shotTaken = false;
  // Runs half a second past the expected callback, so a second call would still be counted.
  while (clock_ - start < 4.5f) {
    frame();
    const float t = clock_ - start;
    // Records changes only: a total that stays for many frames gives one entry. The first frame
    // fills the empty list with the starting 0, which is why the expected steps are compared from
    // index 1.
    if (steps.empty() || steps.back().second != savings.getTotal()) steps.push_back({t, savings.getTotal()});
    const std::string text = savings.getTotalLabel()->getString();
    if (shown.empty() || shown.back().second != text) shown.push_back({t, text});
    mostCoins = std::max(mostCoins, flyingCoins(*layer));
    // The first frame at or after 1.5 s lies between the steps at 1.3 s and 2.1 s; the flag keeps
    // this to a single shot.
    if (!shotTaken && t >= 1.5f) {
      shotTaken = true;
      EXPECT_GT(flyingCoins(*layer), 0) << "coins of the second row are in the air";
      testsupport::screenshotWithAllArt("match_group_succeed_pooling");
    }
  }
  // With 500 per player the totals stand for 1, 4, 8 and 12 shares, ending at 12 x 500 = 6000.
  const std::vector<std::pair<float, long long>> expected{{0.8f, 500}, {1.3f, 2000}, {2.1f, 4000}, {2.8f, 6000}};
  ASSERT_EQ(steps.size(), expected.size() + 1) << "0, then the four steps";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The tolerance of one and a half frames allows for a step landing on the next whole frame
    // plus float rounding in the summed clock.
    EXPECT_NEAR(steps[i + 1].first, expected[i].first, 1.5f / 60) << "step " << i + 1;
    EXPECT_EQ(steps[i + 1].second, expected[i].second);
    // The size of shown was not covered by the assertion on steps, so it is checked before
    // indexing.
    ASSERT_GT(shown.size(), i + 1);
    EXPECT_EQ(shown[i + 1].second, std::to_string(expected[i].second));
    EXPECT_NEAR(shown[i + 1].first, expected[i].first + RedEnvelopeSavingAmin::kSquashTime, 1.5f / 60);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(calledAt, 4.0f, 1.5f / 60);
  EXPECT_EQ(flyingCoins(*layer), 0) << "every coin has arrived and gone";
  EXPECT_GE(mostCoins, 5);
  for (int pile = 0; pile < 3; ++pile) EXPECT_EQ(savings.getGoldLayer(pile)->getOpacity(), 255) << "pile " << pile + 1;
  int flySounds = 0;
  // The listener receives the file name with its suffix, and each match adds 1 to the sum.
  for (const auto& [name, at] : sounds_) flySounds += name == MatchGroupSucceedLayer::kFlySound + kAudioFileSuffix;
  EXPECT_EQ(flySounds, 4) << "the first coin of each wave";
}

// The final tap after close() is the control: it brings the counter to 1, so the earlier 0 cannot
// come from a counter that never hears anything.
TEST_F(MatchGroupSucceedLayerTest, TouchesNeverReachTheTableWhileTheScreenShows) {
  int taps = 0;
  addTapCounter(&taps);
  auto layer = open();
  layer->playHongbaoAmin({}, 500);
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  for (const pf::Vec2& at : {pf::Vec2(5, 5), pf::Vec2(screen.width / 2, screen.height / 2), pf::Vec2(screen.width - 5, screen.height - 5)}) {
    testsupport::tapAt(at);
    // Spreads the three taps over the running animation instead of testing a single moment.
    run(0.1f);
  }
  // The head of the player's own table does not take the tap either.
  testsupport::tap(*layer->getRowNode(0)->getMemberNode(0)->getHeadNode());
  EXPECT_EQ(taps, 0);
  layer->close();
  // No frame runs between close() and this check, so the removal has to be immediate.
  EXPECT_FALSE(layer->getParent());
  testsupport::tapAt(pf::Vec2(screen.width / 2, screen.height / 2));
  EXPECT_EQ(taps, 1) << "the table takes touches again once the screen is gone";
}

// A row of three leaves its fourth slot as it was; a member without a city reads "未知".
TEST_F(MatchGroupSucceedLayerTest, ShortRowsAndMissingCitiesShowUnknown) {
  auto layer = MatchGroupSucceedLayer::create();
  GameArenaManager::Layout rows = fullRows();
  // Only the second member passes an empty city; the others take the helper's default, which the
  // check below expects to be "成都".
  rows[1] = {member(21, "甲"), member(22, "乙", ""), member(23, "丙")};
  rows.pop_back();  // the third row is missing altogether
  layer->reloadView(rows, 800);
  addToScene(layer, 100);
  const auto& row = *layer->getRowNode(1);
  EXPECT_EQ(row.getMemberNode(0)->getCityLabel()->getString(), "成都");
  EXPECT_EQ(row.getMemberNode(1)->getCityLabel()->getString(), "未知");
  EXPECT_FALSE(row.getMemberNode(3)->getData());
  EXPECT_EQ(row.getMemberNode(3)->getCityLabel()->getString(), "未知");
  EXPECT_EQ(row.getMemberNode(3)->getHeadNode()->getNicknameLabel()->getString(), "");
  // The layout has just two rows, yet the third row node still exists and each of its slots must
  // be without data.
  for (int slot = 0; slot < MatchGroupNode::kSlots; ++slot) EXPECT_FALSE(layer->getRowNode(2)->getMemberNode(slot)->getData());
  EXPECT_EQ(layer->getTipLabel()->getString(), "开赛金每人800金币，获胜队伍获得所有参赛金");
  EXPECT_EQ(layer->getRowNode(0)->getMemberNode(0)->getHeadNode()->getNicknameLabel()->getString(), "玩家11");
}

TEST_F(MatchGroupSucceedLayerTest, TheCoinAnimationIsBuiltOnceFromSixFrames) {
  const pf::AnimationPtr first = MatchGroupSucceedLayer::getGoldAnim();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getFrames().size(), 6u);
  // Six frames of 1/6 s make one pass of the animation last a second.
  EXPECT_NEAR(first->getDelayPerUnit(), 1.0f / 6, 1e-6);
  // Compares pointers, so a second call must hand back the same object and not an equal copy.
  EXPECT_EQ(MatchGroupSucceedLayer::getGoldAnim(), first);
  EXPECT_EQ(pf::AnimationCache::getInstance().getAnimation(MatchGroupSucceedLayer::kGoldAnimName), first);
}

}  // namespace
}  // namespace mj
