#pragma once
#include <string>
#include <vector>

#include "services/utils/Mediator.h"

namespace mj::views {

// The views' own mediator: bound to one node (as a rule the root of a loaded layout), it finds the
// node's descendants by name and forgets the node once it is cleaned up. It keeps the kit
// mediator's binding and name cache and offers the level-by-level search on its own.
class Mediator : public mj::Mediator {
 public:
  explicit Mediator(const pf::NodePtr& component) : mj::Mediator(component) {}

  // Level by level: the first listed node with a direct child of the name gives it, else the
  // children of all listed nodes, in order, are searched next; nothing when a level is empty.
  static pf::NodePtr getChildInSubNodes(const std::vector<pf::NodePtr>& nodes, const std::string& name);
};

}  // namespace mj::views
