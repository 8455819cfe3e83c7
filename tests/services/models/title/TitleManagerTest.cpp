/*
 * Covers titles, the achievements grouped under them, and the pushes that award new ones. Names,
 * icons and groups come from the title table, while the red points are counted from the
 * achievement records, so a change made through the achievement manager shows up in the titles.
 * Pushes come from a loopback game server and set the current title and the queue of new ones. The
 * fixture collects each push event, which lets tests wait for the number they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/title/TitleManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackProfile.h"
#include "support/NetworkFixture.h"

namespace mj {
namespace {

constexpr int kPlayer = 42;

class TitleManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    VKData()[kUid] = kPlayer;
    gMgr().getLoginManager()->setIsLogin(true);
    gMgr().initPublishListener();  // the push listeners start as at start-up
    regMsg(this, [this](const std::string&, const BusPayload& msg) { pushes.push_back(msg.data); }, TitleManager::kPushEvent);
  }
  void TearDown() override {
    // The handler registered in SetUp captures this fixture, so it has to be removed before the
    // fixture goes away.
    unregAllMsg(this);
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static TitleManager& titles() { return *gMgr().getTitleManager(); }
  static std::vector<int> ids(const std::vector<AchievementDataPtr>& records) {
    std::vector<int> out;
    for (const auto& record : records) out.push_back(record->getId());
    return out;
  }

  std::vector<pf::Table> pushes;
};

TEST_F(TitleManagerTest, NamesIconsAndAchievementsComeFromTheTable) {
  struct Case {
    int id;
    std::string name;
    std::string icon;
  };
  // 0, -1 and the unknown 999 share one fallback: the name for no title and an empty icon address.
  const Case cases[] = {
      {0, "未装备", ""}, {-1, "未装备", ""}, {999, "未装备", ""},
      {301, "神之右手", NetImageUrl("icon_chenhao_301.png")}, {101, "雀坛新人", NetImageUrl("icon_chenhao_101.png")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(titles().getTitleNameById(c.id), c.name);
    EXPECT_EQ(titles().getTitleIconUrlById(c.id), c.icon);
  }
  EXPECT_EQ(titles().getTitleDataArr().size(), 8u);
  EXPECT_EQ(titles().getDefaultTid(), 101);
  // 101 is a title id but not an achievement id; 413 is an achievement, listed under title 103
  // below.
  EXPECT_FALSE(titles().isExistAchievementId(101));
  EXPECT_TRUE(titles().isExistAchievementId(413));
  EXPECT_EQ(ids(titles().getTitleAchievementDataList(103)), (std::vector<int>{104, 203, 413}));
  EXPECT_TRUE(titles().getTitleAchievementDataList(999).empty());
}

TEST_F(TitleManagerTest, RedPointsFollowEveryAchievementChangeAtOnce) {
  auto achievements = gMgr().getAchievementManager();
  // Both achievements belong to title 101 and are ready to claim, so it shows 2 while the other
  // seven titles show none.
  achievements->updateAchievementInfo(pf::Table::array({{{"id", 102}, {"progress", 5}}, {{"id", 201}, {"progress", 5}}}));
  EXPECT_EQ(titles().getTitleDataById(101)->getRedPointNum(), 2);
  EXPECT_TRUE(titles().getIsHasUnread());
  EXPECT_EQ(titles().getUnreadNum(), 2);
  for (int other : {102, 103, 104, 201, 202, 301, 302}) EXPECT_FALSE(titles().getTitleDataById(other)->getIsHasTabRedPoint()) << other;

  // What a claim of 102 does to the records, then its recount.
  achievements->getAchievementDataWithId(102)->setIsDone(true);
  // The recount leaves 201 as the one achievement still to claim, so the title and the total both
  // drop from 2 to 1.
  achievements->updateIsHasUnread();
  EXPECT_EQ(titles().getTitleDataById(101)->getRedPointNum(), 1);
  EXPECT_EQ(titles().getUnreadNum(), 1);
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(titles().getIsHasUnread());
}

TEST_F(TitleManagerTest, PushesSetTheCurrentTitleAndQueueIdsInOrder) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  testsupport::LoopbackProfile script(*server);
  script.pushTitles(kPlayer, {102, 101});
  ASSERT_TRUE(stepUntil([&] { return pushes.size() == 1; }));
  EXPECT_EQ(titles().getCurrTitleData()->getId(), 102);
  // The push named 102 before 101, but the queue of new titles is in ascending order.
  EXPECT_EQ(titles().getNewTitleList(), (std::vector<int>{101, 102}));
  script.pushTitles(kPlayer, {101});
  ASSERT_TRUE(stepUntil([&] { return pushes.size() == 2; }));
  EXPECT_EQ(titles().getCurrTitleData()->getId(), 101);
  // 101 was already queued, so the second push changes the current title without adding a
  // duplicate.
  EXPECT_EQ(titles().getNewTitleList(), (std::vector<int>{101, 102}));
  script.pushTitles(kPlayer, {});
  ASSERT_TRUE(stepUntil([&] { return pushes.size() == 3; })) << "an empty push still tells";
  titles().didShowNewTitle();
  // Once the new titles have been shown there is no list at all, rather than an empty one.
  EXPECT_FALSE(titles().getNewTitleList());
}

TEST_F(TitleManagerTest, TheTabSortIsKeptAsTheDefaultTab) {
  // A reference to the manager's own list, so the swap reorders the tabs themselves. The default
  // is the id of the first entry: 104 moves from index 3 to 0.
  auto& list = titles().getTitleDataArr();
  std::swap(list[0], list[3]);
  EXPECT_EQ(titles().getDefaultTid(), 104);
  titles().reloadConfig();
  EXPECT_EQ(titles().getDefaultTid(), 101) << "a reload reads the table again";
}

}  // namespace
}  // namespace mj
