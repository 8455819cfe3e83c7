/*
 * These tests drive the scene history, a static list read through SceneProtocal::getSceneHistory,
 * in two ways: by calling didShowScene on a bare controller, and by entering scenes through the
 * app. Showing a name already in the list cuts the list back to it, and home drops whatever came
 * before. popScene then picks its target from that list. Because the list is shared by every
 * controller, each case clears it first.
 */
#include "ui/controllers/components/SceneProtocal.h"

#include <gtest/gtest.h>

#include "ui/scenes/SceneRegistry.h"

#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/SceneFixture.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

class SceneHistoryTest : public fixture::SceneFixture {};

TEST_F(SceneHistoryTest, ShownScenesBuildTheHistory) {
  struct Case {
    const char* name;
    Names shown;
    Names history;
  };
  // In the second row the repeated StoreScene finds its earlier entry and drops BagScene after it,
  // so four shown leave two. LoginScene stays in the list just until HomeScene arrives.
  const Case cases[] = {
      {"a typical run", {"LoginScene", "HomeScene", "StoreScene", "BagScene"}, {"HomeScene", "StoreScene", "BagScene"}},
      {"back to the store from the bag", {"HomeScene", "StoreScene", "BagScene", "StoreScene"}, {"HomeScene", "StoreScene"}},
      {"the room picker twice", {"HomeScene", "RoomScene", "RoomScene"}, {"HomeScene", "RoomScene"}},
      {"home starts over", {"StoreScene", "BagScene", "HomeScene"}, {"HomeScene"}},
      {"before home was shown", {"LoginScene", "StoreScene"}, {"LoginScene", "StoreScene"}},
  };
  auto controller = ControllerBase::create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller->clearAllScene();
    for (const auto& name : c.shown) controller->didShowScene(name);
    EXPECT_EQ(SceneProtocal::getSceneHistory(), c.history);
    for (const auto& name : c.history) EXPECT_TRUE(controller->isDidShowScene(name)) << name;
    EXPECT_FALSE(controller->isDidShowScene("GainScene"));
  }
}

TEST_F(SceneHistoryTest, TheHistoryOutlivesItsControllers) {
  enter("HomeScene");
  enter("StoreScene");
  enter("BagScene");
  EXPECT_EQ(SceneProtocal::getSceneHistory(), (Names{"HomeScene", "StoreScene", "BagScene"}));
}

TEST_F(SceneHistoryTest, PopSceneEntersThePreviousScreenMarkedAsGoneBackTo) {
  // Records the parameters of every scene entered under the names it takes over.
  std::vector<std::pair<std::string, pf::Table>> entered;
  for (const char* name : {"HomeScene", "StoreScene"}) {
    // The name is captured by value because the loop variable changes, while the recorder is
    // shared by reference between both creators.
    SceneRegistry::getInstance().registerScene(name, [&entered, name](const SceneRegistry::Args& args) {
      entered.emplace_back(name, args.empty() ? pf::Table() : args[0]);
      return SceneBase::create<SceneBase>();
    });
  }
  struct Case {
    const char* name;
    Names history;
    const char* target;
    Names after;
  };
  // The last entry is the current screen, so the target is the one before it. With one entry or
  // none the pop falls back to HomeScene.
  const Case cases[] = {
      {"two back", {"HomeScene", "StoreScene", "BagScene"}, "StoreScene", {"HomeScene", "StoreScene"}},
      {"only home", {"HomeScene"}, "HomeScene", {"HomeScene"}},
      {"empty", {}, "HomeScene", {"HomeScene"}},
  };
  auto controller = ControllerBase::create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the switch of the previous case finish, as a running one would make the next pop be
    // refused.
    step(1);
    controller->clearAllScene();
    for (const auto& name : c.history) controller->didShowScene(name);
    entered.clear();
    app_->popScene();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].first, c.target);
    EXPECT_EQ(entered[0].second, pf::Table({{"isPopScene", true}}));
    EXPECT_EQ(SceneProtocal::getSceneHistory(), c.after);
  }

  // A switch refused while another runs leaves the history as it is.
  step(1);
  controller->clearAllScene();
  for (const char* name : {"HomeScene", "StoreScene", "BagScene"}) controller->didShowScene(name);
  // No frame is stepped after this, so the switch is still running when the pop comes. GainScene
  // is already in the history by then.
  ASSERT_TRUE(app_->enterScene("GainScene"));
  entered.clear();
  app_->getController()->popScene();
  EXPECT_TRUE(entered.empty());
  EXPECT_EQ(SceneProtocal::getSceneHistory(), (Names{"HomeScene", "StoreScene", "BagScene", "GainScene"}));
}

}  // namespace
}  // namespace mj
