// The activity centre over the home screen: when a tab loses its mark, the home menu's activity mark
// counts again a moment later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "support/HomeFixture.h"
#include "support/QuietStartModels.h"
#include "support/SourceTree.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// No pop-up at the start; one listed tab and the unread state the home mark shows, set by the case.
struct MarkedActivities : testsupport::NoActivityPopup {
  static inline bool unread = false;
  static inline std::string title;
  std::vector<ActivityDataPtr> getAllActivityData() override {
    return {ActivityData::create({{"id", kTabId}, {"name", "签到"}, {"hasRedPoint", true}, {"redPointNum", 1}})};
  }
  bool getIsHasUnread() override { return unread; }
  std::string getUnreadTitle() override { return title; }
  std::string getUnreadBubble() override { return ""; }
  static constexpr int kTabId = 1001;
};

class ActivityHomeMarkTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
    MarkedActivities::unread = false;
    MarkedActivities::title = "";
    passTutorial();
    gMgr().clearManager(kActivityManagerPath);
    gMgr().registerFactory<MarkedActivities, ActivityManager>(kActivityManagerPath);
    enter("HomeScene");
    settle();
    step(HomeMenuNode::kStartAlertDelay);
    home().getAlertRootLayer()->popAllAlertLayer(false);
    step(0.1f);
  }
  std::shared_ptr<ActivityAlertLayer> openCentre() {
    auto dialog = SystemAlertOpeners(*home().getAlertRootLayer()).showActivityAlert(false, true, pf::Table::object());
    // The first tab's selection recounts the mark once by itself; let it pass.
    step(2 * ActivityAlertLayer::kRedPointDelay);
    return std::dynamic_pointer_cast<ActivityAlertLayer>(dialog);
  }
};

TEST_F(ActivityHomeMarkTest, ATabLosingItsMarkRecountsTheHomeMarkAfterTheDelay) {
  auto centre = openCentre();
  ASSERT_TRUE(centre);
  const RedPointNode& point = *menu().getActivityRedPoint();
  ASSERT_FALSE(point.isVisible());
  MarkedActivities::unread = true;
  MarkedActivities::title = "有优惠";
  centre->hideTabNodeRedPoint(MarkedActivities::kTabId);
  step(ActivityAlertLayer::kRedPointDelay / 2);
  EXPECT_FALSE(point.isVisible()) << "not before the delay";
  step(ActivityAlertLayer::kRedPointDelay);
  ASSERT_TRUE(point.isVisible());
  EXPECT_EQ(point.getLabel()->getString(), "有优惠");
}

}  // namespace
}  // namespace mj
