/*
 * Forwards the static search by name to NodeHelpers, so both entry points give the same result.
 */
#include "ui/views/Mediator.h"

#include "services/utils/NodeHelpers.h"

namespace mj::views {

pf::NodePtr Mediator::getChildInSubNodes(const std::vector<pf::NodePtr>& nodes, const std::string& name) {
  return NodeHelpers::getChildInSubNodes(nodes, name);
}

}  // namespace mj::views
