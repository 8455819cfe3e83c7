/*
 * Checks that a screen's components listen to the message bus only as long as they should. One
 * test moves between two real scenes and compares listener counts for an event of each listening
 * component, then posts one event to see which screen answers. The other builds a single component
 * by hand and lets it go out of scope.
 */
#include "ui/controllers/components/ControllerComponent.h"

#include <gtest/gtest.h>

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/ShareComponent.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// One event of each component that listens to the bus.
constexpr const char* kComponentEvents[] = {
    "kDidUpdateOrderResult", "responseBuyGoods",     "e_middle_qq_share_result", "e_response_rankmatch_sign_up",
    "onPublishTitle",        "onPublishAchievement", "responseArenaEnterTeam",   "responseFriendDelete",
};

class ComponentHandlersTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
  }
  static std::size_t listeners(const char* event) { return loadMsgManager().getListenerCount(event); }
};

TEST_F(ComponentHandlersTest, AScreenHearsThroughItsComponentsOnlyWhileItIsShown) {
  enter("StoreScene");
  settle();
  // Keeping this pointer holds the store screen alive after it has left. Its handlers must
  // therefore go because it is no longer shown, not because it was destroyed, and its toasts can
  // still be read at the end.
  const ControllerBasePtr store = runningScene().getController();
  std::vector<std::size_t> shown;
  for (const char* event : kComponentEvents) {
    shown.push_back(listeners(event));
    EXPECT_GE(shown.back(), 1u) << event;
  }
  enter("BagScene");
  settle();
  for (std::size_t i = 0; i < std::size(kComponentEvents); ++i) {
    // The bag screen brings the same components, so the counts must match. Had the store's
    // handlers stayed, a count of 1 would have become 2.
    EXPECT_EQ(listeners(kComponentEvents[i]), shown[i]) << kComponentEvents[i] << ": the store's went when it left";
  }
  sendMsg("e_middle_qq_share_result", pf::Table{{"code", 404}});
  EXPECT_EQ(testsupport::toastTexts(*runningScene().getController()),
            std::vector<std::string>{"未安装QQ应用，无法分享！"});
  EXPECT_TRUE(testsupport::toastTexts(*store).empty());
}

TEST_F(ComponentHandlersTest, AComponentDroppedTakesItsHandlersWithIt) {
  const auto controller = ControllerBase::create();
  const std::size_t before = listeners("e_middle_qq_share_result");
  {
    // The inner block ends the component's life with no explicit removal, so the count can fall
    // back only through its destruction. The controller is set before the handlers are registered.
    ShareComponent share;
    share.setController(*controller);
    share.initEventListener();
    EXPECT_EQ(listeners("e_middle_qq_share_result"), before + 1);
  }
  EXPECT_EQ(listeners("e_middle_qq_share_result"), before);
}

}  // namespace
}  // namespace mj
