#pragma once
#include "platform/base/Geometry.h"

namespace pf {

class Node;
class Renderer;

// Draws the director's frames: the running scene (or the fade with its black veil) through the
// director's scale and viewport.
class SceneRenderer {
 public:
  // Clears, draws the root's subtree and the fade veil in the renderer's viewport; the caller
  // presents or reads the pixels.
  static void drawFrame(Renderer& renderer, Node& root, const Color4B& clear = Color4B(0, 0, 0, 255));
  // The director's frame scale and the place of the design area in the frame.
  static void useDirectorViewport(Renderer& renderer);
  // Every Director::mainLoopStep then draws and presents on the renderer, which must outlive it,
  // through a FrameDrawer: frames without changes are skipped, small changes redrawn alone.
  static void attach(Renderer& renderer);
  static void detach();
  // The next attached frame is drawn whole (the window was uncovered).
  static void redrawAll();
  // The frame-rate display: the frames per second, smoothed, in the bottom-left corner over every
  // drawn frame while it is on.
  static void setDisplayStats(bool on);
  static bool isDisplayStats();
  static void drawStats(Renderer& renderer);
};

}  // namespace pf
