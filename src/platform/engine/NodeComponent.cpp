/*
 * Keeps two shared maps: factories by name, and attached components by node address. Attaching by
 * name runs the factory and hands the result to the other overload, which drops any namesake, sets
 * the target, stores the component and only then calls onAttach. Finding and calling go through
 * the node's slot. As the address is the key, releaseAll must run before another node can take
 * that address.
 */
#include "platform/engine/NodeComponent.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Node.h"

namespace pf {
namespace {

std::map<std::string, NodeComponent::Factory>& factories() {
  static std::map<std::string, NodeComponent::Factory> all;
  return all;
}

using Slot = std::vector<NodeComponentPtr>;

// Never freed: nodes still go after the end of main.
std::map<const Node*, Slot>& slots() {
  static auto* all = new std::map<const Node*, Slot>();
  return *all;
}

// A node without components gets one shared empty slot, so a lookup adds no map entry.
const Slot& slotOf(const Node& node) {
  static const Slot none;
  const auto it = slots().find(&node);
  return it == slots().end() ? none : it->second;
}

}  // namespace

void NodeComponent::registerFactory(const std::string& name, Factory factory) {
  factories()[name] = std::move(factory);
}

bool NodeComponent::hasFactory(const std::string& name) { return factories().count(name) != 0; }

NodeComponentPtr NodeComponent::attach(Node& node, const std::string& name) {
  const auto it = factories().find(name);
  if (it == factories().end()) return nullptr;
  return attach(node, it->second());
}

NodeComponentPtr NodeComponent::attach(Node& node, NodeComponentPtr component) {
  if (!component) return nullptr;
  // The by-value pointer keeps the component alive here, so attaching it again to the same node
  // moves it to the slot's end.
  detach(node, component->getName());
  component->target_ = &node;
  slots()[&node].push_back(component);
  component->onAttach();
  return component;
}

NodeComponentPtr NodeComponent::find(const Node& node, const std::string& name) {
  for (const NodeComponentPtr& c : slotOf(node))
    if (c->getName() == name) return c;
  return nullptr;
}

void NodeComponent::detach(Node& node, const std::string& name) {
  const auto it = slots().find(&node);
  if (it == slots().end()) return;
  Slot& slot = it->second;
  slot.erase(std::remove_if(slot.begin(), slot.end(), [&](const NodeComponentPtr& c) { return c->getName() == name; }),
             slot.end());
  // An emptied slot leaves the map; the reference slot is invalid afterwards.
  if (slot.empty()) slots().erase(it);
}

void NodeComponent::releaseAll(const Node& node) {
  const auto it = slots().find(&node);
  if (it == slots().end()) return;
  // Moved out first: a component's own release may reach the slots again.
  Slot gone = std::move(it->second);
  slots().erase(it);
  // Components still held elsewhere then answer a null target.
  for (const NodeComponentPtr& c : gone) c->target_ = nullptr;
}

bool NodeComponent::canCall(const Node& node, const std::string& operation) {
  for (const NodeComponentPtr& c : slotOf(node))
    if (c->exported_.count(operation)) return true;
  return false;
}

std::any NodeComponent::call(Node& node, const std::string& operation, const std::any& argument) {
  // Later components win, as a later export replaces an earlier one on the node.
  const Slot slot = slotOf(node);
  // Walks a copy, so an operation may attach or detach components meanwhile.
  for (auto it = slot.rbegin(); it != slot.rend(); ++it)
    if (auto op = (*it)->exported_.find(operation); op != (*it)->exported_.end()) return op->second(argument);
  return {};
}

}  // namespace pf
