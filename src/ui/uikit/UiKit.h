#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// The kit's loader: makes the kit's classes known to the rest of the program under their fixed
// names, in an order that satisfies their dependencies. A name whose view can be built from a
// parameter table has a factory; the others (the mediator, the factory of buttons) are reached
// directly by their class.
class UiKit {
 public:
  using Factory = std::function<pf::NodePtr(const pf::Table& params)>;
  struct Entry {
    std::string name;
    Factory factory;  // empty when the name has no table-built view (yet)
  };

  // Registers the ten names once; a second call changes nothing.
  static void load();
  static const std::vector<Entry>& getEntries();
  // The view of that name built from the parameters, or nullptr (unknown name, or no factory).
  static pf::NodePtr create(const std::string& name, const pf::Table& params = pf::Table::object());
  // Gives a registered name its factory, for kit classes built after the loader (dialogs).
  static void setFactory(const std::string& name, Factory factory);
  static void reset();
};

}  // namespace mj
