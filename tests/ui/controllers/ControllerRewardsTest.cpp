#include <gtest/gtest.h>

#include <set>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/RewardComponent.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"
#include "support/ScreenFixture.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {
namespace {

// Rewards due together on a screen that is not the home (the store), so no start-up dialog mixes in.
class ControllerRewardsTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
  ControllerBase& screen() { return *runningScene().getController(); }
  RewardComponent& rewards() { return *screen().findComponent<RewardComponent>(); }
  std::vector<int> dialogs() { return testsupport::openDialogIds(screen()); }
  std::vector<std::string> toasts() { return testsupport::toastTexts(screen()); }
  static void level(int from, int to) {
    gMgr().getUserManager()->setOldLevel(from);
    gMgr().getUserManager()->setNewLevel(to);
  }
  static void newTitle(int id) { gMgr().getTitleManager()->addNewTitle(id); }
  // Achievement 102 belongs to a title, 101 to none.
  static void achievement(int id) {
    auto achievements = gMgr().getAchievementManager();
    achievements->addNewAchievement(achievements->getAchievementDataWithId(id));
  }
  static void arenaChange(int from, int to) {
    auto arena = gMgr().getArenaManager();
    arena->setOldArenaLevelData(ArenaLevelData::create({{"level", from}}));
    arena->setArenaLevelData(ArenaLevelData::create({{"level", to}}));
    arena->setCurrentLevelWinrate(60);
    arena->setCurrentLevelRank(3);
  }
};

TEST_F(ControllerRewardsTest, AnUnchangedLevelOpensNothingButStillBringsTheAchievementsAndTitles) {
  level(5, 5);
  achievement(102);
  achievement(101);
  newTitle(101);
  EXPECT_TRUE(rewards().showLevelUp());
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(toasts(), (std::vector<std::string>{"恭喜您完成成就：玩家等级达到5级"})) << "one of no title shows no toast";
  EXPECT_FALSE(gMgr().getAchievementManager()->getNewAchievementList()) << "both are cleared";
  EXPECT_TRUE(rewards().getIsTitleCheckPending());
  step(0.51f);
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kCompleteTitle}));
  EXPECT_FALSE(gMgr().getTitleManager()->getNewTitleList());
}

TEST_F(ControllerRewardsTest, TwoTitleChecksWithinTheDelayOpenOneDialog) {
  newTitle(101);
  rewards().showNewTitle(0.5f);
  step(0.2f);
  newTitle(102);
  rewards().showNewTitle(0.5f);
  step(0.31f);
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kCompleteTitle}));
  step(1);
  EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(ControllerRewardsTest, ARewardDialogInFrontHoldsTheNextBack) {
  RewardAlertOpeners(*screen().getAlertRootLayer()).showGainAwardAlert(pf::Table::array({{{"id", 1}, {"num", 100}}}));
  level(4, 5);
  EXPECT_FALSE(rewards().showLevelUp()) << "the award dialog is open";
  sendMsg(EVENT_DID_LEVEL_UP);  // the bus row asks the same
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kGainAward}));
  step(1.05f);  // the award swallows the back key during its first second
  pressBack();  // the award closes: the level-up follows
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kLevelUp}));
  newTitle(101);
  pressBack();  // the level-up closes: titles 0.5 s later
  EXPECT_TRUE(dialogs().empty());
  step(0.51f);
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kCompleteTitle}));
}

TEST_F(ControllerRewardsTest, ClosingTheTitleDialogByTheBackKeyOpensThePendingArenaLevel) {
  newTitle(101);
  rewards().showNewTitle(0);
  step(0.016f);
  arenaChange(3, 4);  // a change that nobody has asked to show yet
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kCompleteTitle}));
  step(1.1f);  // the celebration takes no back key for its first second
  pressBack();
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kArenaLevelChange}));
  EXPECT_EQ(gMgr().getArenaManager()->getChangeArenaLevel(), 0) << "the shown level is now the old one";
  pressBack();
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(ControllerRewardsTest, TheArenaLevelAnswerOpensItsDialogUnlessALevelDialogIsInFront) {
  arenaChange(3, 4);
  RewardAlertOpeners(*screen().getAlertRootLayer()).showLevelUp(4, 5);
  sendMsg("responseArenaLevelInfo");
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kLevelUp}));
  pressBack();  // the level-up's close asks again
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kArenaLevelChange}));
  arenaChange(4, 5);
  EXPECT_FALSE(rewards().showArenaLevelChange()) << "one arena level dialog at a time";
}

// The arena level does not wait for a title dialog in front: the change would be forgotten if the
// player left that dialog up for long.
TEST_F(ControllerRewardsTest, TheArenaLevelOpensOverAnOpenTitleDialog) {
  newTitle(101);
  rewards().showNewTitle(0);
  step(0.016f);
  ASSERT_EQ(dialogs(), (std::vector<int>{AlertId::kCompleteTitle}));
  arenaChange(3, 4);
  sendMsg("responseArenaLevelInfo");
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kCompleteTitle, AlertId::kArenaLevelChange}));
}

TEST_F(ControllerRewardsTest, TheArenaTableShowsALevelChangeOnlyWhenItAsks) {
  enter("GameArenaScene");
  settle();
  ASSERT_EQ(screen().getClassName(), "GameArenaController");
  arenaChange(3, 4);
  EXPECT_FALSE(rewards().showArenaLevelChange());
  EXPECT_TRUE(dialogs().empty());
  EXPECT_TRUE(rewards().showArenaLevelChange(true));
  EXPECT_EQ(dialogs(), (std::vector<int>{AlertId::kArenaLevelChange}));
}

// An award, a new level, an achievement, a title and an arena level due together: each dialog
// opens when the one in front closes, and no two reward dialogs are ever open at once. The arena
// level comes with the level-up's close, before the titles' delay is over.
TEST_F(ControllerRewardsTest, RewardsDueTogetherOpenOneAtATimeAwardLevelArenaLevelThenTitle) {
  const std::set<int> rewardIds = {AlertId::kGainAward, AlertId::kLevelUp, AlertId::kCompleteAchieve,
                                   AlertId::kCompleteTitle, AlertId::kArenaLevelChange};
  RewardAlertOpeners(*screen().getAlertRootLayer()).showGainAwardAlert(pf::Table::array({{{"id", 1}, {"num", 100}}}));
  level(4, 5);
  achievement(102);
  newTitle(101);
  arenaChange(3, 4);
  std::vector<int> order;
  std::set<std::string> toasted;
  float shownFor = 0;
  const float frame = 1.0f / 30;
  for (int i = 0; i < 900; ++i) {
    for (const std::string& text : toasts()) toasted.insert(text);
    std::vector<int> open;
    for (int id : dialogs()) {
      if (rewardIds.count(id)) open.push_back(id);
    }
    ASSERT_LE(open.size(), 1u) << "two reward dialogs at once, after " << order.size() << " shown";
    if (open.empty()) {
      if (order.size() == 4) break;
      step(frame);
      continue;
    }
    if (order.empty() || order.back() != open.front()) {
      order.push_back(open.front());
      shownFor = 0;
    }
    // The player reads each dialog a little (the celebration takes no back key for a second).
    if ((shownFor += frame) > 1.2f) pressBack();
    step(frame);
  }
  EXPECT_EQ(order, (std::vector<int>{AlertId::kGainAward, AlertId::kLevelUp, AlertId::kArenaLevelChange,
                                     AlertId::kCompleteTitle}));
  EXPECT_EQ(toasted, (std::set<std::string>{"恭喜您完成成就：玩家等级达到5级"}));
}

TEST_F(ControllerRewardsTest, TheAchievementPushToastsTheAchievementsOfTitles) {
  achievement(102);
  sendMsg("onPublishAchievement");
  EXPECT_EQ(toasts(), (std::vector<std::string>{"恭喜您完成成就：玩家等级达到5级"}));
}

}  // namespace
}  // namespace mj
