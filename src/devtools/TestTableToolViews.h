#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Node.h"

namespace mj {

// The developer menu's table tools by their "test." view names: the hand frame editors and the
// render tests of the table's tiles, hands, melds, discards and grids.
class TestTableToolViews {
 public:
  using Factory = std::function<pf::NodePtr()>;
  static std::vector<std::pair<std::string, Factory>> factories();
};

}  // namespace mj
