#pragma once
#include <string>
#include <vector>

namespace mj {

// The one composition of the client: every manager by module path (with the push listeners they
// start), the host slots and readers of the layers below, the dialogs and views by name and the
// scenes. The client's start-up wires it; the tests wire the same and replace only what they must
// (a loopback address, the clock). Wiring registers and binds; it creates no manager.
class AppComposition {
 public:
  // All of it: managers, hosts and readers, views and scenes.
  static void wire();
  static void registerManagers();
  static void bindHosts();
  static void registerViews();
  // What is missing from the composition, one line each naming it: a push-listening manager path
  // without a factory, an unbound host slot or reader, a view name the client opens that no view
  // answers. Empty when the client is whole.
  static std::vector<std::string> findFaults();
};

}  // namespace mj
