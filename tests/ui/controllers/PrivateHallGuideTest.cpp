// The first visit of the private hall: the guide over the real hall, its statistics and its end,
// and the gift of hearts it leads to.
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/st/STManager.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/guide/PrivateGuideLayer.h"
#include "ui/views/private/PrivateGiftAlertLayer.h"
#include "ui/views/private/PrivateGuideRootLayer.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::fixture {
namespace {

class PrivateHallGuideTest : public PrivateHallFixture {
 protected:
  void SetUp() override {
    PrivateHallFixture::SetUp();
    setValue(kIsPrivateGuideFinish, false);
    gVKSTMgr()->startSendEventScheduler();  // events stay queued where the test reads them
  }
  // The steps recorded under the event, in order (the last field of each label).
  static std::vector<std::string> stages(int id) {
    std::vector<std::string> found;
    for (const auto& event : gVKSTMgr()->getAllEvent()) {
      if (event.id == id) found.push_back(event.label.substr(event.label.rfind(';') + 1));
    }
    return found;
  }
  static PrivateGuideRootLayer& guide() { return *hall()->getPrivateGuideRootLayer(); }
  static PrivateGuideLayer* step() { return dynamic_cast<PrivateGuideLayer*>(guide().getGuideLayer().get()); }
  // Taps the start dialog's start button, then each step's button until the guide ends; the steps shown.
  std::vector<int> runGuide(const std::function<void(int)>& atStep = {}) {
    auto start = std::dynamic_pointer_cast<NormalAlertLayer>(hall()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateGuide));
    EXPECT_TRUE(start && start->getLeftButton());
    if (!start) return {};
    testsupport::tap(*start->getLeftButton());
    frames(0.5);
    std::vector<int> shown;
    for (int guard = 0; guard < 6 && step(); ++guard) {
      shown.push_back(step()->getGuideId());
      if (atStep) atStep(shown.back());
      testsupport::tap(*step()->getButton());
      frames(0.5);
    }
    return shown;
  }
  std::shared_ptr<PrivateGiftAlertLayer> gift() {
    for (const auto& alert : hall()->getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<PrivateGiftAlertLayer>(alert)) return found;
    }
    return nullptr;
  }
};

TEST_F(PrivateHallGuideTest, TheFirstVisitOpensTheStartDialogInsteadOfTheKickToastButTheAnswersStillRedraw) {
  gMgr().getPrivateHallManager()->setKickHostData(pf::Table{{"uid", kFriend1}});
  makeFriends(3);
  enterHall();
  frames(0.5);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kPrivateGuide});
  EXPECT_TRUE(toasts().empty());
  EXPECT_EQ(stages(kLESinglePrivateGuideBegin), std::vector<std::string>{"1"});
  EXPECT_EQ(root().getNameLabel()->getNameLabel()->getPlainText(),
            std::string(kNickname) + "的牌友房(房号:" + std::to_string(service->roomNumberOf(kOwn)) + ")");
  EXPECT_EQ(root().getCardFriendListView()->getDataSource()->size(), 3u);
}

TEST_F(PrivateHallGuideTest, TheStepsFollowTheShareWaysAndTheEndIsStoredATenthOfASecondLater) {
  struct Case {
    bool ways;
    std::vector<int> steps;
    std::vector<std::string> begun;
  };
  const Case cases[] = {{false, {1, 2, 4}, {"1", "2", "3", "5"}}, {true, {1, 2, 3, 4}, {"1", "2", "3", "4", "5"}}};
  for (const Case& c : cases) {
    setValue(kIsPrivateGuideFinish, false);
    setShareWays(c.ways, c.ways, c.ways);
    gVKSTMgr()->clearAllEvent();
    gVKSTMgr()->startSendEventScheduler();
    enterHall();
    frames(0.5);
    const std::vector<int> shown = runGuide([&](int id) {
      if (id == 2 && !c.ways) testsupport::screenshot("private_hall_guide_step2");
      if (id == 4) {
        EXPECT_EQ(step()->getButton()->getTitleForState(kNormalButtonState), "结束引导");
      }
      // Every bubble is read whole: it lies on the screen.
      const pf::Node& bubble = *step()->getGuideAlert();
      const pf::Vec2 low = bubble.convertToWorldSpace(pf::Vec2());
      const pf::Vec2 high = bubble.convertToWorldSpace(pf::Vec2(bubble.getContentSize().width, bubble.getContentSize().height));
      const pf::Size screen = pf::Director::getInstance().getVisibleSize();
      EXPECT_GE(low.x, 0) << "step " << id;
      EXPECT_LE(high.x, screen.width) << "step " << id;
      EXPECT_GE(low.y, 0) << "step " << id;
      EXPECT_LE(high.y, screen.height) << "step " << id;
      // The text stands on the bubble's middle line, a third of the bubble's width left of its centre.
      const pf::Node& content = *step()->getContent();
      ASSERT_GT(content.getContentSize().height, 0) << "step " << id;
      const pf::Vec2 centre = bubble.convertToWorldSpace(pf::Vec2(bubble.getContentSize().width / 2, bubble.getContentSize().height / 2));
      const pf::Vec2 corner = content.convertToWorldSpace(pf::Vec2());
      EXPECT_NEAR(corner.x, centre.x - bubble.getContentSize().width / 3, 0.5f) << "step " << id;
      EXPECT_NEAR(corner.y, centre.y, 0.5f) << "step " << id;
    });
    EXPECT_EQ(shown, c.steps) << c.ways;
    EXPECT_EQ(stages(kLESinglePrivateGuideBegin), c.begun) << c.ways;
    // Marked at once, stored with the save 0.1 s later.
    EXPECT_TRUE(gMgr().getGuideManager()->isPrivateGuideDone());
    frames(0.2);
    EXPECT_EQ(getValue(kIsPrivateGuideFinish), true);
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.1);
  }
}

TEST_F(PrivateHallGuideTest, TheGiftComesAtTheEndOnlyInAFirstTimeRoomWithTheServersCountAndBringsTheHeartsOut) {
  service->setGift(kOwn, 25);
  enterHall();
  frames(0.5);
  runGuide();
  auto offered = gift();
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->getHeartNum(), 25);
  testsupport::screenshot("private_hall_gift");
  const auto& hearts = root().getPrivateProfileNode()->getHeartButton();
  const std::string hidden = hearts->getLabel()->getString();
  offered->close();
  frames(0.5);
  EXPECT_FALSE(hall()->getGiftAllowed());
  EXPECT_TRUE(gMgr().getPrivateHallManager()->getSelfRoomInfo()->getShowHeart());
  EXPECT_EQ(hearts->getLabel()->getString(), "10");
  EXPECT_NE(hidden, "10");

  // A room that was used before offers no gift at the guide's end.
  setValue(kIsPrivateGuideFinish, false);
  ASSERT_EQ(service->enter(kOwn, kOwn), 200);
  ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
  frames(0.1);
  enterHall();
  frames(0.5);
  runGuide();
  EXPECT_EQ(gift(), nullptr);
}

}  // namespace
}  // namespace mj::fixture
