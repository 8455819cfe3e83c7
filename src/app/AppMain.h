#pragma once
#include <memory>

namespace mj {

class GameApp;

// The app's main module, started when the launcher has finished: runs the application
// initialisation, registers the dialogs, views and scenes, checks the wiring, reads the product
// texts, then creates the application object and runs it. A developer build with a gap in its
// wiring starts no application: it ends the frame loop (none is returned).
class AppMain {
 public:
  static std::shared_ptr<GameApp> start();
  // Whether the last start was refused for a gap in the wiring.
  static bool wasRefused();

 private:
  static bool checkComposition();
};

}  // namespace mj
