/*
 * Covers what the kit's views have in common: registration by name, callbacks to a target,
 * stopping actions on leaving the scene, construction marks in the log and lookups through a
 * Mediator. A view does not own its target and asks it for a callback interface at the moment of
 * the call, so the tests vary both whether the target lives and whether it has the interface.
 * Small local types stand in for real views, layers and targets.
 */
#include "ui/uikit/UiKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "KitFixture.h"
#include "ui/uikit/LayerBase.h"
#include "services/utils/Mediator.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/TableViewCellBase.h"
#include "platform/base/LogCapture.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

// A callback interface and a target that has it.
struct ProbeDidTap : virtual ViewTarget {
  virtual void probeDidTap(NodeBase& view) = 0;
};
struct Controller : ProbeDidTap {
  int taps = 0;
  void probeDidTap(NodeBase&) override { ++taps; }
};
struct Bystander : virtual ViewTarget {};

// A view that asks its target for the callback and calls it only when the target has it.
class ProbeView : public NodeBase {
 public:
  bool tap() {
    // The result is null when there is no target, when the target is gone and when it lacks the
    // interface, so one check covers all three.
    auto callback = target_.as<ProbeDidTap>();
    if (callback) callback->probeDidTap(*this);
    return callback != nullptr;
  }
};

using UiKitTest = testsupport::KitFixture;

TEST_F(UiKitTest, TheLoaderRegistersTheTenNamesInDependencyOrder) {
  UiKit::load();
  // Loading again must not register the entries twice; the comparison below would see the doubled
  // list.
  UiKit::load();
  std::vector<std::string> names;
  for (const auto& e : UiKit::getEntries()) names.push_back(e.name);
  const std::vector<std::string> expected{"LayerBase", "NodeBase", "TableViewCellBase", "NetImage", "VKButton",
                                          "VKSwitchButton", "UiRichLabel", "AlertLayerBase", "Mediator", "ButtonHelper"};
  EXPECT_EQ(names, expected);
  EXPECT_NE(dynamic_cast<NodeBase*>(UiKit::create("NodeBase").get()), nullptr);
  // A registered name need not be one that can be created: "Mediator" is in the list, yet it gives
  // null just as an unknown name does.
  EXPECT_EQ(UiKit::create("Mediator"), nullptr);
  EXPECT_EQ(UiKit::create("nothing"), nullptr);
}

TEST_F(UiKitTest, ACallbackIsCalledOnlyWhenTheTargetHasItAndIsStillThere) {
  auto view = NodeBase::create<ProbeView>();
  EXPECT_FALSE(view->tap()) << "no target";
  // Nothing else holds this Bystander, so it dies at the end of the statement. The view's
  // reference does not keep it alive.
  view->setTarget(std::make_shared<Bystander>());
  EXPECT_FALSE(view->tap()) << "a target without the callback (and already gone)";
  auto controller = std::make_shared<Controller>();
  scene_->addChild(view->setTarget(controller));  // chained
  EXPECT_EQ(view->getParent(), scene_.get());
  EXPECT_TRUE(view->tap());
  EXPECT_EQ(controller->taps, 1);
  controller.reset();
  EXPECT_EQ(view->getTarget(), nullptr) << "a target that is gone counts as none";
  EXPECT_FALSE(view->tap());

  auto cell = TableViewCellBase::create();
  auto other = std::make_shared<Controller>();
  EXPECT_EQ(cell->setTarget(other), cell);
  EXPECT_EQ(cell->getTarget(), other);
}

TEST_F(UiKitTest, LeavingTheSceneStopsTheViewsActionsUnlessTheHookIsOverridden) {
  struct Keeper : NodeBase {
    void onExitTransitionStart() override {}
  };
  auto view = NodeBase::create();
  auto keeper = NodeBase::create<Keeper>();
  int fired = 0;
  for (const auto& v : {std::static_pointer_cast<NodeBase>(view), std::static_pointer_cast<NodeBase>(keeper)}) {
    scene_->addChild(v);
    v->runAction(pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([&] { ++fired; })}));
  }
  // Calling the hook directly leaves both views in the scene, so step() can still run what
  // remains: the keeper's one-second sequence fires and the view's stopped one does not, which
  // makes one.
  view->onExitTransitionDidStart();
  keeper->onExitTransitionDidStart();
  EXPECT_EQ(view->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(keeper->getNumberOfRunningActions(), 1u);
  step(1.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(UiKitTest, ALayerMarksItsConstructionAndAMediatorCachesItsLookups) {
  struct HallLayer : LayerBase {};
  testsupport::LogCapture log;
  auto layer = LayerBase::create<HallLayer>();
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().find("xxxxxxxxxxxxxxxxxxxx "), std::string::npos);
  EXPECT_NE(log.lines.back().find("HallLayer xxxxxxxxxxxxxxxxxxxx"), std::string::npos);
  EXPECT_EQ(layer->getContentSize(), pf::Director::getInstance().getWinSize());
  const auto marks = [&log] {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [](const std::string& line) { return line.find("HallLayer xxxxxxxxxxxxxxxxxxxx") != std::string::npos; });
  };
  scene_->addChild(layer);
  EXPECT_EQ(marks(), 1) << "marked once";
  // A layer constructed directly marks itself when it first joins the running scene.
  auto direct = std::make_shared<HallLayer>();
  scene_->addChild(direct);
  // Leaving and rejoining must not mark the layer again. The expected 2 is one mark from the
  // created layer and one from this layer's first entry.
  scene_->removeChild(direct, false);
  scene_->addChild(direct);
  EXPECT_EQ(marks(), 2);

  auto root = pf::Node::create();
  auto box = pf::Node::create();
  auto button = pf::Node::create();
  button->setName("btn_ok");
  box->addChild(button);
  root->addChild(box);
  scene_->addChild(root);
  Mediator mediator(root);
  EXPECT_EQ(mediator.findViewByName("btn_ok"), button);
  // Detached without cleanup and then put back, the button must still be found under its name.
  box->removeChild(button, false);
  box->addChild(button);
  EXPECT_EQ(mediator.findViewByName("btn_ok"), button);
  log.lines.clear();
  EXPECT_EQ(mediator.findViewByName("btn_none"), nullptr);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back(), "can not find : btn_none");
  // The local pointer still holds root, so it is the cleanup on removal, not the destruction of
  // the node, that makes the mediator let go.
  scene_->removeChild(root);
  EXPECT_EQ(mediator.getComponent(), nullptr) << "a cleaned-up component is forgotten";
}

}  // namespace
}  // namespace mj
