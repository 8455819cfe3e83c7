#pragma once
#include <string>

#include "platform/render/Image.h"

namespace pf {

class Node;

// Pictures of what the screen shows, drawn through the software renderer at the frame size, so
// they work headless.
class ScreenCapture {
 public:
  // The running scene (or the fade in progress); an empty picture when no scene runs.
  static Image captureRunningScene();
  // The node's subtree at one pixel per point, the world origin at the picture's bottom left.
  static Image captureNode(Node& root, int width, int height);
  // PNG, or JPEG for ".jpg"/".jpeg"; false (and one log line) when nothing could be saved.
  static bool saveRunningScene(const std::string& path);
};

}  // namespace pf
