#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// Views by "folder.Class" name: the UI registers each view's factory, the application object
// builds them through createView.
class ViewRegistry {
 public:
  using Args = std::vector<pf::Table>;
  using Factory = std::function<std::shared_ptr<pf::Node>(const Args& args)>;

  static void registerView(const std::string& name, Factory factory);
  static bool hasView(const std::string& name);
  // Built with exactly the given arguments; throws when no view has that name.
  static std::shared_ptr<pf::Node> createView(const std::string& name, const Args& args = {});

 private:
  static std::map<std::string, Factory>& factories();
};

}  // namespace mj
