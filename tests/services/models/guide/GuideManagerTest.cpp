/*
 * Exercises the guide manager through the registry: the lines built from the shipped step table,
 * the saving of steps, the skip event, the table guides owed per game type, and the private guide
 * flag. Finish flags are read back from the local data, while the table guides live in a file of
 * their own in the fixture's directory. Dropping the manager from the registry and fetching it
 * again stands for a restart, so a state that outlives this has come back from disk.
 */
#include "services/models/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

using pf::Table;

class GuideManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    // The result is dropped: the call is there to bring the manager into being before a test first
    // fetches the guide manager.
    gMgr().getUserDefaultManager();
  }
  static GuideManager& guide() { return *gMgr().getGuideManager(); }
  // The client starts again: the guide file is read anew.
  static GuideManager& restart() {
    // A reference taken from guide() earlier belongs to the dropped manager, so tests go on with
    // the one returned here.
    gMgr().clearManager(kGuideManagerPath);
    return guide();
  }
  std::string guideFile() const { return dir_.str() + kGameTypeGuideDataFileName; }
  static RoomData room(int gameType, int mode) {
    RoomData data;
    data.setGameType(gameType);
    data.setModeType(mode);
    return data;
  }
};

TEST_F(GuideManagerTest, TheShippedTableFormsThreeLinesWithTheMainlineEndingAtStepTwo) {
  const struct {
    int line, startId, count;
  } lines[] = {{1, 1, 2}, {2, 3, 4}, {3, 0, 1}};
  for (const auto& l : lines) {
    const auto line = guide().getGuideLine(l.line);
    ASSERT_TRUE(line) << l.line;
    EXPECT_EQ(line->startId, l.startId) << l.line;
    EXPECT_EQ(line->count, l.count) << l.line;
  }
  EXPECT_FALSE(guide().getGuideLine(4));
  EXPECT_EQ(guide().getMainlineGuideLastStep(), 2);
  // The texts as shipped, leading spaces and line breaks kept; most rows have no title.
  EXPECT_EQ(guide().getConfigGuideStepById(2).value("content", ""), "  点击【快速开始】\n  即可马上开始打牌");
  EXPECT_FALSE(guide().getConfigGuideStepById(2).contains("title"));
  EXPECT_EQ(guide().getConfigGuideStepById(0).value("title", ""), "欢迎您的到来！");
  EXPECT_TRUE(guide().getConfigGuideStepById(7).is_null());
  const Table font = guide().getGuideFontConfig().at(0);
  EXPECT_EQ(font, (Table{{"id", 1}, {"titleSize", 32}, {"titleColor", "#c76102"}, {"contentSize", 24},
                         {"contentColor", "#713815"}}));
}

TEST_F(GuideManagerTest, AStepIsValidUpToItsLinesLastStepWithoutALowerBound) {
  const struct {
    int line;
    std::optional<int> step;
    bool valid;
  } cases[] = {{1, 2, true}, {1, 3, false}, {2, 6, true}, {2, 7, false}, {1, 0, true},
               {1, std::nullopt, false}, {4, 0, false}, {3, 0, true}, {3, 1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(guide().isValidCurGuideStep(c.line, c.step), c.valid) << c.line << "/" << c.step.value_or(-1);
  }
}

TEST_F(GuideManagerTest, OnlyTheLastStepOfLineOneSavedAsDoneFinishesTheMainline) {
  const struct {
    int line, step;
    bool state, finishes;
  } cases[] = {{1, 1, true, false}, {1, 2, false, false}, {2, 2, true, false}, {1, 2, true, true}};
  for (const auto& c : cases) {
    // A finished mainline would carry over into the next case, so the world is reset, and the two
    // steps of SetUp that follow the base call are repeated by hand. The finishing case stands
    // last because the checks after the loop read its state.
    resetWorld();
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();
    guide().saveGuideStepState(c.line, c.step, c.state);
    EXPECT_EQ(guide().isDoneGuideStep(c.step), c.state) << c.line << "/" << c.step;
    EXPECT_EQ(guide().isMainlineGuideFinish(), c.finishes) << c.line << "/" << c.step << "/" << c.state;
  }
  // Step 2 alone was saved in the last case, so the mark on step 1 comes from finishing the
  // mainline.
  EXPECT_EQ(guide().getGuideProgress(), (Table{{"1", true}, {"2", true}}));
  EXPECT_EQ(guide().isDoneGuideStep(5), std::nullopt) << "never set";
}

TEST_F(GuideManagerTest, TheSkipEventFinishesTheMainlineAndMarksLineOneDone) {
  EXPECT_FALSE(guide().isMainlineGuideFinish());
  // The check above has already fetched the manager, so it exists when the event goes out.
  sendMsg(GuideManager::kSkipMainlineGuideEvent, BusPayload());
  EXPECT_TRUE(guide().isMainlineGuideFinish());
  EXPECT_EQ(guide().getGuideProgress(), (Table{{"1", true}, {"2", true}}));
  EXPECT_EQ(getValue(kIsGuideFinish), true);
}

TEST_F(GuideManagerTest, ATableGuideIsOwedFromTheFirstMeetingUntilItIsDoneAndSurvivesARestart) {
  const struct {
    int gameType, mode;
    bool due;
  } cases[] = {{3, kGameSingleMode, true}, {3, kGameOnlineMode, true}, {1, kGameSingleMode, false},
               {2, kGameOnlineMode, false}, {3, kGamePrivateMode, false}, {4, kGameArenaMode, false}};
  // The query also writes: a due type is entered as 0, meaning owed, under its number as text.
  // Here just type 3 in single or online mode is due, so the other types leave no entry.
  for (const auto& c : cases) {
    EXPECT_EQ(guide().didNeedGuide(room(c.gameType, c.mode)), c.due) << c.gameType << "/" << c.mode;
  }
  EXPECT_EQ(guide().getGameTypeGuideData(), (Table{{"3", 0}})) << "only a due type is met";
  EXPECT_TRUE(restart().didNeedGuide(room(3, kGameSingleMode))) << "owed across a restart";
  guide().setGameTypeGuideDone(3);
  EXPECT_FALSE(guide().didNeedGuide(room(3, kGameSingleMode)));
  // The mark is kept per game type and not per mode, so finishing in single mode settles online
  // mode too.
  EXPECT_FALSE(restart().didNeedGuide(room(3, kGameOnlineMode)));
}

TEST_F(GuideManagerTest, OnlyAnOwedMarkMakesATableGuideDue) {
  const struct {
    Table mark;
    bool due;
  } cases[] = {{0, true}, {1, false}, {2, false}, {"0", false}, {true, false}};
  for (const auto& c : cases) {
    // Writes straight into the manager's live table, which lets the test plant marks of other
    // kinds. The number 0 counts as owed; the text "0" and true do not.
    guide().getGameTypeGuideData()["3"] = c.mark;
    EXPECT_EQ(guide().didNeedGuide(room(3, kGameSingleMode)), c.due) << c.mark.dump();
  }
}

TEST_F(GuideManagerTest, ADamagedGuideFileCountsAsEmptySoEveryGuideIsOwedAgain) {
  guide().setGameTypeGuideDone(3);
  EXPECT_FALSE(restart().didNeedGuide(room(3, kGameSingleMode)));
  // The temporary stream closes at the end of the statement, so the damaged text is on disk before
  // the manager is fetched again.
  std::ofstream(guideFile(), std::ios::trunc) << "vk_sign not a signed table";
  gMgr().clearManager(kGuideManagerPath);
  // The backup has to go before the next fetch, or the done mark could be restored from it. A
  // backup that does not exist does no harm, as the result is ignored.
  std::remove((guideFile() + ".bak").c_str());
  EXPECT_TRUE(guide().didNeedGuide(room(3, kGameSingleMode)));
}

TEST_F(GuideManagerTest, AnEmptyGuideFileIsWrittenOneTenthOfASecondAfterTheStart) {
  guide();
  advance(0.05);
  EXPECT_FALSE(std::filesystem::exists(guideFile()));
  // The clock now stands at 0.15 seconds, past the tenth at which the write falls due.
  advance(0.1);
  EXPECT_TRUE(std::filesystem::exists(guideFile()));
}

TEST_F(GuideManagerTest, ThePrivateGuideFlagIsKeptInTheLocalData) {
  EXPECT_FALSE(guide().isPrivateGuideDone());
  guide().setPrivateGuideDone();
  EXPECT_TRUE(guide().isPrivateGuideDone());
  EXPECT_EQ(getValue(kIsPrivateGuideFinish), true);
}

}  // namespace
}  // namespace mj
