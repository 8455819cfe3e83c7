/*
 * Drives the level change dialog on a virtual clock and checks when its point count, level
 * animation, sounds and buttons appear. Each dialog test goes through open(), which pushes the
 * dialog with a fixed random source, and play(), which steps frames and advances clock_. An effect
 * listener stamps sounds with that clock in effects_, so soundAt() can be compared with the time
 * returned by untilCounted(). Both the clock and the record last for a whole test, so loops over
 * several dialogs have to clear the record or compare relative times. The last test goes through
 * the reward component instead, to see that an open dialog keeps a second one from opening.
 */
#include "ui/views/arena/ArenaLevelChangeAlertLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/NumberFunctions.h"
#include "support/DrawnScreen.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace mj {
namespace {

class ArenaLevelChangeAlertLayerTest : public testsupport::ArenaViewFixture {
 protected:
  void SetUp() override {
    ArenaViewFixture::SetUp();
    AudioManager::reset();
    // The lambda captures this and is called for effects during play(), so it must be gone before
    // the fixture is destroyed.
    gAudioMgr().setEffectListener([this](const std::string& name) { effects_.push_back({name, clock_}); });
  }
  void TearDown() override {
    AudioManager::reset();  // the listener points into this fixture
    ArenaViewFixture::TearDown();
  }
  // Steps in frames of 1/60 s, keeping the time for the sounds' record.
  void play(float seconds) {
    // The 1e-4 margin absorbs float error in the summed frame times. Without it, play(0.5f) could
    // run a 31st frame when t ends slightly below 0.5, and the timing checks would drift.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
      step(1.0f / 60);
      clock_ += 1.0f / 60;
    }
  }
  // Until the count has ended; the time it ended.
  float untilCounted(const ArenaLevelChangeAlertLayer& dialog) {
    // The cap of 300 frames, five virtual seconds, keeps a count that does not end from hanging
    // the test; the caller's time check then fails instead.
    for (int i = 0; i < 300 && dialog.getIsCounting(); ++i) play(1.0f / 60);
    return clock_;
  }
  // The random source is fixed before the push, so whatever the dialog draws at random once it is
  // shown is the same on every run.
  std::shared_ptr<ArenaLevelChangeAlertLayer> open(const pf::Table& params) {
    auto dialog = ArenaLevelChangeAlertLayer::create(params);
    dialog->setRandomSource([] { return 0; });
    alerts()->pushAlertLayer(dialog);
    return dialog;
  }
  // The time the sound of that name was played, -1 when it was not.
  float soundAt(const std::string& name) const {
    // Returns the first match, so a sound left from an earlier dialog would hide a later one;
    // loops clear effects_ for this reason. Names are passed with their trailing dot because the
    // suffix is appended to them directly.
    for (const auto& [played, at] : effects_) {
      if (played == name + kAudioFileSuffix) return at;
    }
    return -1;
  }
  // Builds both level records from the shipped table with the points replaced. The point change is
  // left to the dialog: 1050 to 1138 makes +88.
  static pf::Table params(int oldLevel, long long oldPoint, int newLevel, long long newPoint) {
    return {{"oldLevelData", levelTable(oldLevel, oldPoint)},
            {"newLevelData", levelTable(newLevel, newPoint)},
            {"winrateInfo", {{"winrate", 62.5}, {"rank", 0}}}};
  }
  std::vector<std::pair<std::string, float>> effects_;
  float clock_ = 0;
};

TEST_F(ArenaLevelChangeAlertLayerTest, APointRiseCountsInYellowThenPlaysTheLevelUp) {
  auto dialog = open(params(2, 1050, 3, 1138));
  EXPECT_EQ(soundAt("sound/search."), 0) << "the dialog opens with its sound";
  play(0.5f);
  ASSERT_TRUE(dialog->getIsCounting());
  // Halfway through the count the number must lie strictly between 0 and the full change, 1138 -
  // 1050 = 88.
  EXPECT_GT(dialog->getShownPoint(), 0);
  EXPECT_LT(dialog->getShownPoint(), 88);
  testsupport::screenshotWithAllArt("arena_level_change_counting");

  const float counted = untilCounted(*dialog);
  EXPECT_NEAR(counted, 1.0f, 0.1f) << "the count lasts about a second";
  EXPECT_EQ(*dialog->getPointsLabel()->getString(), ArenaLevelChangeAlertLayer::pointsText(true, 1050, 88, 88));
  EXPECT_NE(dialog->getPointsLabel()->getString()->find("#jiesuan_num_yellow_jiahao.png"), std::string::npos);
  EXPECT_EQ(dialog->getPointsLabel()->getString()->find("#jiesuan_num_blue_"), std::string::npos);

  // The two steps bracket the start of the animation: 0.95 s after the count it must be absent,
  // and at 1.10 s it must be there. The rising sound falls at 0.9 s, just before it.
  play(0.95f);
  EXPECT_NEAR(soundAt("sound/shengchang.") - counted, 0.9f, 0.04f);
  EXPECT_FALSE(dialog->getLevelAnim()) << "the animation comes a second after the count";
  play(0.15f);
  auto anim = dialog->getLevelAnim();
  ASSERT_TRUE(anim);
  EXPECT_TRUE(std::dynamic_pointer_cast<ArenaLevelUpAnim>(anim));
  EXPECT_FALSE(dialog->getNewCell()->isVisible()) << "the badge changes after the animation";

  // The local shared pointer keeps the animation object alive after the dialog drops it, so its
  // missing parent can still be checked.
  play(1.0f);
  EXPECT_FALSE(anim->getParent()) << "the 57-frame animation reported its end and went";
  EXPECT_GE(soundAt("sound/p_win."), 0);
  EXPECT_FALSE(dialog->getOldCell()->isVisible());
  EXPECT_TRUE(dialog->getNewCell()->isVisible());
  EXPECT_FALSE(dialog->getCloseButton()->isVisible());
  play(2.0f);
  EXPECT_TRUE(dialog->getWinrateNode()->isVisible());
  EXPECT_FLOAT_EQ(dialog->getWinrateNode()->getScale(), 1);
  ASSERT_TRUE(dialog->getShareButton() && dialog->getCloseButton());
  EXPECT_TRUE(dialog->getShareButton()->isVisible());
  EXPECT_TRUE(dialog->getCloseButton()->isVisible());
  testsupport::screenshotWithAllArt("arena_level_change_done");

  dialog->getCloseButton()->getClickedListener()(*dialog->getCloseButton(), false);
  play(0.3f);
  EXPECT_FALSE(dialog->getParent()) << "the controller hides the closed dialog";
}

TEST_F(ArenaLevelChangeAlertLayerTest, TheSignOfThePointChangeDecidesTheDirection) {
  struct Case {
    const char* what;
    pf::Table params;
    bool up;
  };
  // In the second case the new level's points are 0, so only pointInfo can yield the rise of 88.
  // In the third the level goes from 2 to 3 while the points go from 1099 to 1011, a change of
  // -88, and the points win.
  const Case cases[] = {
      {"a fall of 88", params(3, 1150, 2, 1062), false},
      {"a rise given as point info", [] {
         pf::Table p = params(1, 990, 2, 0);
         p["pointInfo"] = {{"oldPoint", 990}, {"deltaPoint", 88}};
         return p;
       }(), true},
      {"the level rose but the points fell", params(2, 1099, 3, 1011), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the record is cleared; clock_ runs on through the cases, which is why sounds are
    // measured from counted and not from zero.
    effects_.clear();
    auto dialog = open(c.params);
    const float counted = untilCounted(*dialog);
    const std::string label = *dialog->getPointsLabel()->getString();
    EXPECT_NE(label.find(c.up ? "#jiesuan_num_yellow_jiahao.png" : "#jiesuan_num_blue_jianhao.png"), std::string::npos);
    EXPECT_NE(label.find(c.up ? "#arena_fonts_y_jf.png" : "#arena_fonts_b_jf.png"), std::string::npos);
    play(1.05f);
    auto anim = dialog->getLevelAnim();
    ASSERT_TRUE(anim);
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<ArenaLevelUpAnim>(anim)), c.up);
    if (!c.up) {
      EXPECT_NEAR(soundAt("sound/p_lose.") - counted, 0.3f, 0.04f);
    }
    EXPECT_EQ(soundAt("sound/shengchang.") >= 0, c.up);
    // About 0.65 s after the animation began, long enough for the falling one to finish. The
    // rising one is not checked here.
    play(0.6f);
    if (!c.up) {
      EXPECT_FALSE(anim->getParent()) << "the 28-frame animation is the shorter one";
    }
    dialog->removeFromParent();
  }
  // The label shows the total reached so far, 1150 - 88 = 1062, without a sign, and then the
  // change of -88 with one.
  EXPECT_EQ(ArenaLevelChangeAlertLayer::pointsText(false, 1150, -88, -88),
            "<img src='#arena_fonts_b_jf.png' /><div> </div>" + settleWithNumer(1062, "#jiesuan_num_blue_", false, 0.5) +
                "<div>       </div>" + settleWithNumer(-88, "#jiesuan_num_blue_", true, 0.5));
}

// With equal points there is nothing to count, so the second before the animation starts at the
// opening. 1.05 s is then enough to find it, and its type follows the levels.
TEST_F(ArenaLevelChangeAlertLayerTest, WithoutAPointChangeTheLevelsDecideAndTheButtonsFollow) {
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "up" : "down");
    auto dialog = open(up ? params(2, 1100, 3, 1100) : params(3, 1100, 2, 1100));
    EXPECT_FALSE(dialog->getIsCounting());
    play(1.05f);
    auto anim = dialog->getLevelAnim();
    ASSERT_TRUE(anim);
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<ArenaLevelUpAnim>(anim)), up);
    play(5);
    EXPECT_TRUE(dialog->getNewCell()->isVisible());
    EXPECT_TRUE(dialog->getWinrateNode()->isVisible());
    EXPECT_TRUE(dialog->getCloseButton()->isVisible()) << "the dialog does not stay without a way out";
    dialog->removeFromParent();
  }
}

TEST_F(ArenaLevelChangeAlertLayerTest, TheBackKeyEndsEverythingAtAnyMoment) {
  // The count takes about one second and the animation starts one second later, near 2.0 s. So 0.4
  // s falls within the count and 2.3 s within the 57-frame animation.
  for (const float after : {0.4f, 2.3f}) {
    SCOPED_TRACE(after);
    effects_.clear();
    auto dialog = open(params(2, 1050, 3, 1138));
    play(after);
    // A weak pointer, so that the test does not keep the animation alive; freed or merely detached
    // both pass below.
    std::weak_ptr<ArenaLevelAnim> anim = dialog->getLevelAnim();
    EXPECT_EQ(static_cast<bool>(anim.lock()), after > 2) << "during the count, or during the animation";
    pressBack();
    play(3);
    EXPECT_FALSE(dialog->getParent());
    EXPECT_FALSE(anim.lock() && anim.lock()->getParent());
    EXPECT_LT(soundAt("sound/p_win."), 0) << "no sound left pending";
    // At 2.3 s this sound has already played, about 1.9 s after the opening, so its absence can be
    // required only for the early key.
    if (after < 1) {
      EXPECT_LT(soundAt("sound/shengchang."), 0);
    }
  }
}

TEST_F(ArenaLevelChangeAlertLayerTest, AFurtherChangeWhileOpenOpensNoSecondDialog) {
  auto arena = gMgr().getArenaManager();
  // Two updates are needed: the first sets the starting level and points, the second makes the
  // change that the reward component then shows.
  arena->updateArenaInfo(2, 1050);
  arena->updateArenaInfo(3, 1138);
  auto* rewards = runningScene().getController()->findComponent<RewardComponent>();
  ASSERT_TRUE(rewards);
  ASSERT_TRUE(rewards->showArenaLevelChange());
  ASSERT_EQ(alerts()->getAlertArr().size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<ArenaLevelChangeAlertLayer>(alerts()->getAlertArr().back()))
      << "the real dialog answers the view name";
  arena->updateArenaInfo(4, 1250);
  EXPECT_FALSE(rewards->showArenaLevelChange());
  EXPECT_EQ(alerts()->getAlertArr().size(), 1u);
}

}  // namespace
}  // namespace mj
