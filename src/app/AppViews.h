#pragma once
#include <string>
#include <vector>

namespace mj {

// The client's dialogs and views by name: every feature's dialogs in the dialog registry, the
// screen root layers and the leaderboard's tab views in the view registry, and the settlement row
// cards by class name; in developer builds also the developer layer and the tools.
class AppViews {
 public:
  static void registerAll();
  // Every dialog and view name the client opens by name, whether from code or from its built-in
  // tables; each must be registered.
  static const std::vector<std::string>& getOpenedNames();
};

}  // namespace mj
