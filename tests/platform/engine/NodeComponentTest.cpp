#include "platform/engine/NodeComponent.h"

#include <gtest/gtest.h>

#include "platform/engine/Node.h"

namespace pf {
namespace {

// Counts the calls of its one exported operation and answers the argument plus one.
class Counter : public NodeComponent {
 public:
  explicit Counter(std::string name = "Counter") : NodeComponent(std::move(name)) {}
  int calls = 0;

 protected:
  void onAttach() override {
    exportOperation("next", [this](const std::any& arg) {
      ++calls;
      return std::any(std::any_cast<int>(arg) + 1);
    });
  }
};

TEST(NodeComponentTest, AttachesByRegisteredNameAndReachesExportedOperationsOnTheNode) {
  NodeComponent::registerFactory("Counter", [] { return std::make_shared<Counter>(); });
  auto node = Node::create();
  EXPECT_EQ(NodeComponent::attach(*node, "NoSuchComponent"), nullptr);
  EXPECT_FALSE(NodeComponent::call(*node, "next", 1).has_value());  // nothing exported it yet

  const NodeComponentPtr first = NodeComponent::attach(*node, "Counter");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getTarget(), node.get());
  EXPECT_EQ(NodeComponent::find(*node, "Counter"), first);
  EXPECT_EQ(std::any_cast<int>(NodeComponent::call(*node, "next", 41)), 42);

  // The same name again replaces the first one.
  const NodeComponentPtr second = NodeComponent::attach(*node, "Counter");
  EXPECT_EQ(NodeComponent::find(*node, "Counter"), second);
  NodeComponent::call(*node, "next", 0);
  EXPECT_EQ(std::static_pointer_cast<Counter>(first)->calls, 1);
  EXPECT_EQ(std::static_pointer_cast<Counter>(second)->calls, 1);

  // Slots are per node, and go with their node.
  auto other = Node::create();
  EXPECT_FALSE(NodeComponent::canCall(*other, "next"));
  NodeComponent::detach(*node, "Counter");
  EXPECT_EQ(NodeComponent::find(*node, "Counter"), nullptr);
  auto third = NodeComponent::attach(*node, std::make_shared<Counter>());
  std::weak_ptr<NodeComponent> kept = third;
  third.reset();
  node.reset();
  EXPECT_TRUE(kept.expired());
}

}  // namespace
}  // namespace pf
