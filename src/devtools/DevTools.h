#pragma once
#include <string>
#include <vector>

namespace mj {

// What the developer tools bring to the client, installed by the composition of developer builds
// only (release builds do not link them): the developer layer every controller builds at depth 99,
// the layer and the tools' views by name, and the test scene.
class DevTools {
 public:
  // Binds the controllers' developer layer factory.
  static void bindHosts();
  // Registers "TestRootLayer", the developer button, the menu and every tool by its "test." name.
  static void registerViews();
  // Registers "TestScene".
  static void registerScenes();
  // Every view name the tools open by name: the layer, the button and every tool the menu opens.
  static const std::vector<std::string>& getOpenedNames();
};

}  // namespace mj
