/*
 * Exercises name lookup below a component, its cache and what is left after the component's
 * cleanup. The search goes level by level, so depth decides first and child order second.
 */
#include "ui/views/Mediator.h"

#include <gtest/gtest.h>

#include "ui/uikit/KitFixture.h"
#include "platform/base/LogCapture.h"

namespace mj::views {
namespace {

class ViewsMediatorTest : public testsupport::KitFixture {
 protected:
  static pf::NodePtr named(const std::string& name, std::initializer_list<pf::NodePtr> children = {}) {
    auto node = pf::Node::create();
    node->setName(name);
    for (const auto& child : children) node->addChild(child);
    return node;
  }
};

TEST_F(ViewsMediatorTest, TheMatchNearestTheComponentWinsThenTheEarliestParent) {
  pf::NodePtr deep = named("target");
  pf::NodePtr early = named("target");
  pf::NodePtr late = named("target");
  // a → b → deep (great-grandchild); c → early and d → late (grandchildren).
  pf::NodePtr root = named("root", {named("a", {named("b", {deep})}), named("c", {early}), named("d", {late})});
  Mediator mediator(root);
  EXPECT_EQ(mediator.findViewByName("target"), early);
  EXPECT_EQ(Mediator::getChildInSubNodes(root->getChildren(), "b")->getName(), "b");
  EXPECT_EQ(Mediator::getChildInSubNodes({}, "b"), nullptr);

  // The cache answers even after the node moved elsewhere.
  early->removeFromParent(false);
  root->addChild(named("x", {named("y", {early})}));
  pf::NodePtr grand = mediator.findViewByName("target");
  EXPECT_EQ(grand, early);

  testsupport::LogCapture log;
  EXPECT_EQ(mediator.findViewByName("nothing"), nullptr);
  // A miss gives null and exactly one log line.
  EXPECT_EQ(log.lines, std::vector<std::string>{"can not find : nothing"});
}

TEST_F(ViewsMediatorTest, AfterTheComponentsCleanupTheMediatorHoldsNothing) {
  pf::NodePtr root = named("root", {named("child")});
  scene_->addChild(root);
  Mediator mediator(root);
  mediator.setVisible(false);
  EXPECT_FALSE(root->isVisible());
  // This removal passes true and so runs the cleanup on which the mediator lets go of its
  // component; root itself lives on through the local pointer.
  root->removeFromParent(true);
  EXPECT_EQ(mediator.getComponent(), nullptr);
  mediator.setVisible(true);
  EXPECT_FALSE(root->isVisible()) << "the forgotten component is not touched";
  EXPECT_EQ(mediator.findViewByName("child"), nullptr);
}

}  // namespace
}  // namespace mj::views
