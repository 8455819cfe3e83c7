#pragma once
#include <string>

namespace mj {

// The design rectangle in points.
struct DisplayTable {
  double left, bottom, width, height, right, top, cx, cy;
};
inline constexpr DisplayTable displayTable{0, 0, 1138, 640, 1138, 640, 569, 320};

// The engine's name of the running platform: the desktop build.
inline constexpr const char* kPlatformName = "linux";

// The platform's sound file suffix, from the native bridge.
inline std::string kAudioFileSuffix = "mp3";

// The application initialisation: binds the registry, the UI scale, the utilities (bridge, logging,
// bus), the statistics hook of the error handler and the image search paths, then has every push-
// listening manager register its push listeners. Runs once, before the application object exists.
class AppInit {
 public:
  static void run();

  static void loadUtilities();
  static void addImageSearchPaths();
};

}  // namespace mj
