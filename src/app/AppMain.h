#pragma once
#include <memory>

namespace mj {

class GameApp;

// The app's main module, started when the launcher has finished: runs the application
// initialisation, registers the scenes, reads the product texts, then creates the application
// object and runs it.
class AppMain {
 public:
  static std::shared_ptr<GameApp> start();
  static void registerSystemDialogs();
};

}  // namespace mj
