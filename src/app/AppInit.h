#pragma once
#include <functional>
#include <string>
#include <vector>

namespace mj {

// The application initialisation: binds the registry, the UI scale, the launcher hand-over, the
// utilities (bridge, logging, bus, local data, per-day values, online parameters, audio,
// reachability), the network layer, the UI kit's names, the statistics manager and the image search
// paths, has every push-listening manager register its push listeners and starts the statistics
// sender. Runs once, before the application object exists. The constant tables are compiled in.
class AppInit {
 public:
  static void run();

  static void loadUtilities();
  static void addImageSearchPaths();

  // The steps of the last run, by the name of what each bound or started, in the order they ran.
  static const std::vector<std::string>& getSteps();

 private:
  static void step(const char* name, const std::function<void()>& action);
};

}  // namespace mj
