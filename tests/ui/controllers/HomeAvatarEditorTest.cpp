// The avatar editor met the way a player meets it on the home screen: the head opens the profile,
// "更改头像" the choice, "本地上传" the editor; its back arrow must give the home screen back, in
// place and answering taps and keys.
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/HomeController.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/detail/CameraChoiceAlertLayer.h"
#include "ui/views/detail/DetailedInfoAlertLayer.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/user/UploadHeadLayer.h"
#include "support/HomeFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

// Walks one chain of dialogs, each opened from the one before it, then closes them in reverse. The
// fixture brings the player home logged in and with no dialog open, so that whatever the alert
// layer holds later comes from the test's own taps.
class HomeAvatarEditorTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    passTutorial();
    logIn();
    enter("HomeScene");
    settle();
    // Time has to pass the menu's start delay before the dialogs are popped; popped sooner, the
    // start-up dialogs could still arrive and lie over the head.
    step(HomeMenuNode::kStartAlertDelay);
    alerts().popAllAlertLayer(true);  // the start-up dialogs
    settle();
  }
  static AlertRootLayer& alerts() { return *home().getAlertRootLayer(); }
  // Gives null both when no layer has the id and when that layer is of another type, so it serves
  // the checks for open and for closed dialogs alike.
  template <class Dialog>
  static std::shared_ptr<Dialog> open(int id) {
    return std::dynamic_pointer_cast<Dialog>(alerts().getAlertLayerWithId(id));
  }
  void tapOn(const pf::Node& node) {
    testsupport::tap(node);
    settle();
  }
};

TEST_F(HomeAvatarEditorTest, TheEditorsBackArrowGivesTheHomeScreenBackAnsweringTapsAndKeys) {
  ASSERT_TRUE(home().getHomeRootLayer()->getProfileBar());
  const pf::Node& head = *home().getHomeRootLayer()->getProfileBar()->getHeadNode();
  // The head's centre is fixed in world space before the editor moves the screen. The last tap
  // uses the same point, so it misses the head if the screen did not come back to its place.
  const pf::Vec2 headAt = head.convertToWorldSpace(pf::Vec2(head.getContentSize().width / 2, head.getContentSize().height / 2));
  testsupport::tapAt(headAt);
  settle();
  auto profile = open<DetailedInfoAlertLayer>(AlertId::kDetailedInfoAlertLayer);
  ASSERT_TRUE(profile);
  tapOn(*profile->getHeadNode()->getChangeButton());
  auto choice = open<CameraChoiceAlertLayer>(AlertId::kCameraChoiceAlertLayer);
  ASSERT_TRUE(choice);
  tapOn(*choice->getAlbumButton());
  auto editor = std::dynamic_pointer_cast<UploadHeadLayer>(alerts().getAlertArr().back());
  ASSERT_TRUE(editor);
  const float width = pf::Director::getInstance().getWinSize().width;
  EXPECT_EQ(home().getPosition(), pf::Vec2(-width, 0)) << "the editor slides the screen aside";

  tapOn(*editor->getReturnButton());
  // The last entry can be read here because the choice and the profile still lie under the editor;
  // the two back presses below close them one at a time, newest first.
  EXPECT_NE(alerts().getAlertArr().back(), editor) << "the editor closed";
  EXPECT_EQ(home().getPosition(), pf::Vec2(0, 0));
  testsupport::screenshot("home_after_avatar_editor");

  testsupport::pressBackKey();
  settle();
  EXPECT_FALSE(open<CameraChoiceAlertLayer>(AlertId::kCameraChoiceAlertLayer)) << "the back key closes the choice";
  testsupport::pressBackKey();
  settle();
  EXPECT_FALSE(open<DetailedInfoAlertLayer>(AlertId::kDetailedInfoAlertLayer)) << "and then the profile";
  testsupport::tapAt(headAt);
  settle();
  EXPECT_TRUE(open<DetailedInfoAlertLayer>(AlertId::kDetailedInfoAlertLayer)) << "the head opens the profile again";
}

}  // namespace
}  // namespace mj
