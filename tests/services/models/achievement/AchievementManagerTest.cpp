/*
 * Drives AchievementManager through direct calls and through a loopback game server, and checks
 * its records, its reward flag, its queue of new achievements and the events it puts on the
 * message bus. The fixture collects those events in heard, and the network tests step until the
 * expected number has arrived before they look at any state. The managers and VKData are shared,
 * so each test logs in and registers its listeners first, and the registry is reset afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackProfile.h"
#include "support/NetworkFixture.h"

namespace mj {
namespace {

constexpr int kPlayer = 41;

// The achievements of the shipped table against the loopback game server.
class AchievementManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    // The script works on the server of the base fixture, so it is built after the base SetUp and
    // released before the base TearDown.
    script = std::make_unique<testsupport::LoopbackProfile>(*server);
    VKData()[kUid] = kPlayer;
    // Needed for the flag tests: while logged out, an info list leaves the unread flag off even
    // when a reward can be claimed.
    gMgr().getLoginManager()->setIsLogin(true);
    gMgr().initPublishListener();  // the push listeners start as at start-up
    for (const char* name : {AchievementManager::kInfoEvent, AchievementManager::kAwardEvent, AchievementManager::kUnreadEvent,
                             AchievementManager::kPushEvent}) {
      regMsg(this, [this, name](const std::string&, const BusPayload& msg) { heard.push_back({name, msg.data}); }, name);
    }
  }
  void TearDown() override {
    // The listeners capture this fixture, so they must leave the bus before it is destroyed.
    unregAllMsg(this);
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static AchievementManager& achievements() { return *gMgr().getAchievementManager(); }
  // Dereferences without a check, and an unknown id gives null, so use it only for ids that the
  // table holds.
  static AchievementData& record(int id) { return *achievements().getAchievementDataWithId(id); }
  int count(const std::string& event) const {
    int n = 0;
    for (const auto& [name, data] : heard) n += name == event;
    return n;
  }
  // An absent list and an empty one both come out as an empty vector; tests that need to tell them
  // apart ask getNewAchievementList directly.
  std::vector<int> queue() const {
    std::vector<int> ids;
    if (const auto& list = achievements().getNewAchievementList()) {
      for (const auto& entry : *list) ids.push_back(entry->getId());
    }
    return ids;
  }

  std::unique_ptr<testsupport::LoopbackProfile> script;
  std::vector<std::pair<std::string, pf::Table>> heard;
};

TEST_F(AchievementManagerTest, TheTableHoldsEveryAchievementTheTitlesName) {
  for (int id : {101, 102, 107, 201, 202, 203, 204, 205, 303, 407, 410, 411, 412, 413, 414, 415, 417, 501, 503, 601}) {
    SCOPED_TRACE(id);
    const auto row = achievements().getAchievementDataWithId(id);
    ASSERT_NE(row, nullptr);
    // Integer division drops the last two digits: 417 / 100 is 4.
    EXPECT_EQ(row->getType(), id / 100) << "the type is the hundreds digit";
    EXPECT_GT(row->getMaxProgress(), 0);
    EXPECT_FALSE(row->getContent().empty());
  }
  EXPECT_EQ(record(102).getName(), "雀坛新星");
  EXPECT_EQ(record(102).getItemDataArr()->size(), 3u);
  // No reward means no array at all, so callers check for null before they take the size.
  EXPECT_FALSE(record(101).getItemDataArr()) << "101 has no reward";
  EXPECT_EQ(record(201).getParamsTable(), (pf::Table{{"tabId", 1}}));
  EXPECT_EQ(achievements().getAchievementDataWithId(std::nullopt), nullptr);
  EXPECT_EQ(achievements().getAchievementDataWithId(999), nullptr);
  EXPECT_EQ(achievements().getTabDataWithId(3)->getName(), "财富");
  EXPECT_EQ(achievements().getAchievementDataArrWithTypeList(pf::Table::array({3}))->front()->getId(), 303);
  EXPECT_FALSE(achievements().getAchievementDataArrWithTypeList(pf::Table::array()));
}

TEST_F(AchievementManagerTest, AnInfoListResetsTheOthersAndTheRedDotCountsOneClaimableWithRewards) {
  struct Case {
    const char* what;
    pf::Table list;
    bool flag;
    std::vector<int> claimable;  // isHasRewardRedPoint
  };
  // An entry is claimable once its progress reaches the goal and it is not done; 9 against the
  // goal of 5 for 102 counts too. The flag also needs a reward, so 101 alone is claimable but
  // leaves it off. Three claimable entries still give an unread number of 1. In the last case done
  // rules out 102, and the unknown 9999 is passed over.
  const Case cases[] = {
      {"only 102 reached", pf::Table::array({{{"id", 102}, {"progress", 5}, {"done", false}}}), true, {102}},
      {"101 reached has no reward", pf::Table::array({{{"id", 101}, {"progress", 1}}}), false, {101}},
      {"three claimable count once",
       pf::Table::array({{{"id", 102}, {"progress", 9}}, {{"id", 201}, {"progress", 5}}, {{"id", 202}, {"progress", 10}}}),
       true, {102, 201, 202}},
      {"claimed and unknown ids", pf::Table::array({{{"id", 102}, {"progress", 5}, {"done", true}}, {{"id", 9999}, {"progress", 1}}}), false, {}},
  };
  record(103).setProgress(15);  // left over from an earlier list
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases run on the same records, so each list also has to undo the one before: 102 is
    // claimable in the first case and no longer in the second, which leaves it out.
    achievements().updateAchievementInfo(c.list);
    EXPECT_EQ(achievements().getIsHasUnread(), c.flag);
    EXPECT_EQ(achievements().getUnreadNum(), c.flag ? 1 : 0);
    std::vector<int> claimable;
    for (int id : {101, 102, 103, 201, 202}) {
      if (record(id).isHasRewardRedPoint()) claimable.push_back(id);
    }
    EXPECT_EQ(claimable, c.claimable);
  }
  EXPECT_EQ(record(103).getProgress(), 0) << "what the server leaves out counts 0";
  // One event for each list, whether or not it turned the flag on.
  EXPECT_EQ(count(AchievementManager::kInfoEvent), 4);
  gMgr().getLoginManager()->setIsLogin(false);
  // The same progress turned the flag on in the first case, so only the login state makes the
  // difference here.
  achievements().updateAchievementInfo(pf::Table::array({{{"id", 102}, {"progress", 5}}}));
  EXPECT_FALSE(achievements().getIsHasUnread()) << "logged out";
}

TEST_F(AchievementManagerTest, PushesQueueByIdOnceAndTurnTheFlagOn) {
  // A fatal failure inside a helper ends only that helper; the macro ends the test as well, so it
  // does not go on without a connection.
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // 203 arrives twice and ahead of 102. Each push sends an event, three in all, but the queue
  // holds each id once and in rising order.
  for (int id : {203, 102, 203}) script->reach(kPlayer, id, 1);
  ASSERT_TRUE(stepUntil([&] { return count(AchievementManager::kPushEvent) == 3; }));
  EXPECT_EQ(queue(), (std::vector<int>{102, 203}));
  EXPECT_EQ(record(102).getProgress(), 5) << "a reached achievement is at its goal";
  EXPECT_TRUE(achievements().getIsHasUnread());
  achievements().didShowNewAchievement();
  // Once shown, the list is absent, not merely empty.
  EXPECT_FALSE(achievements().getNewAchievementList());

  achievements().setIsHasUnread(false);
  script->reach(kPlayer, 9999, 1);
  // The events are never cleared within a test, so this fourth one comes on top of the three
  // above.
  ASSERT_TRUE(stepUntil([&] { return count(AchievementManager::kPushEvent) == 4; }));
  EXPECT_TRUE(heard.back().second["data"].is_null()) << "an unknown id carries no record";
  EXPECT_TRUE(achievements().getIsHasUnread()) << "but turns the flag on";
  EXPECT_FALSE(achievements().getNewAchievementList());
}

TEST_F(AchievementManagerTest, AClaimMarksTheRecordAndCarriesTheAward) {
  // A missing player or achievement is refused in the returned result, before any connection
  // exists.
  EXPECT_EQ(achievements().requestAchievementAward(std::nullopt, 102).message, AchievementManager::kBadParameter);
  EXPECT_EQ(achievements().requestAchievementAward(kPlayer, std::nullopt).message, AchievementManager::kBadParameter);
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The server has to hold the progress and the reward before the info request, since its list is
  // what makes 102 claimable on this side.
  script->setProgress(kPlayer, 102, {.progress = 5});
  script->setReward(102, pf::Table::array({{{"id", 101}, {"count", 2000}}}));
  ASSERT_TRUE(achievements().requestAchievementInfo(kPlayer).ok);
  ASSERT_TRUE(stepUntil([&] { return count(AchievementManager::kInfoEvent) == 1; }));
  ASSERT_TRUE(achievements().getIsHasUnread());

  ASSERT_TRUE(achievements().requestAchievementAward(kPlayer, 102).ok);
  ASSERT_TRUE(stepUntil([&] { return count(AchievementManager::kAwardEvent) == 1; }));
  EXPECT_TRUE(record(102).getIsDone());
  EXPECT_FALSE(achievements().getIsHasUnread()) << "it was the only claimable one";
  EXPECT_EQ(heard.back().second["code"], 200);
  EXPECT_EQ(heard.back().second["data"]["items"][0]["count"], 2000);

  // The ok covers only the sending. The server's refusal of this second claim comes later, as the
  // code of the award event, so a caller cannot take ok to mean that the award was given.
  ASSERT_TRUE(achievements().requestAchievementAward(kPlayer, 102).ok);
  ASSERT_TRUE(stepUntil([&] { return count(AchievementManager::kAwardEvent) == 2; }));
  EXPECT_EQ(heard.back().second["code"], testsupport::LoopbackProfile::kNotReached);
  EXPECT_TRUE(heard.back().second["data"].is_null()) << "a refusal carries no award";
}

TEST_F(AchievementManagerTest, TheOldStyleTitleMarksOneRecord) {
  achievements().updateUserTitleId(104);
  // An absent title changes nothing: 104 stays marked.
  achievements().updateUserTitleId(std::nullopt);
  std::vector<int> used;
  for (const auto& entry : achievements().getAllAchievementData()) {
    if (entry->getIsUsed()) used.push_back(entry->getId());
  }
  EXPECT_EQ(used, (std::vector<int>{104}));
  // Setting the user data passes its title on to the achievements, so the mark moves from 104 to
  // 102. The user's title then reads as the name of that record, not as the number that was
  // stored.
  gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kPlayer}, {"title", 102}}));
  EXPECT_TRUE(record(102).getIsUsed());
  EXPECT_FALSE(record(104).getIsUsed());
  EXPECT_EQ(gMgr().getUserManager()->getUserData()->getTitle(), "雀坛新星");
}

}  // namespace
}  // namespace mj
