/*
 * Draws a node tree once into a temporary offscreen renderer and hands back a copy of its pixels;
 * a failed step yields an empty image, which saving reports as false.
 */
#include "platform/render/ScreenCapture.h"

#include <cmath>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"

namespace pf {

Image ScreenCapture::captureNode(Node& root, int width, int height) {
  auto renderer = SdlRenderer::createOffscreen(width, height);
  if (!renderer) return {};
  // The director's viewport is not applied here, so its frame scale leaves this picture alone.
  SceneRenderer::drawFrame(*renderer, root);
  return renderer->readPixels();
}

Image ScreenCapture::captureRunningScene() {
  Director& director = Director::getInstance();
  Node* root = director.getTransition() ? static_cast<Node*>(director.getTransition().get())
                                        : director.getRunningScene().get();
  if (!root) return {};
  const Size frame = director.getFrameSize();
  // Rounds rather than truncates: 719.6 gives 720, not 719. createOffscreen raises a zero size to
  // 1.
  auto renderer = SdlRenderer::createOffscreen(static_cast<int>(std::lround(frame.width)),
                                               static_cast<int>(std::lround(frame.height)));
  if (!renderer) return {};
  // Must come before drawFrame, which draws through the viewport already set.
  SceneRenderer::useDirectorViewport(*renderer);
  SceneRenderer::drawFrame(*renderer, *root);
  return renderer->readPixels();
}

bool ScreenCapture::saveRunningScene(const std::string& path) {
  const Image image = captureRunningScene();
  if (!image.empty() && image.saveToFile(path)) return true;
  platformLog(LogLevel::Error, "screen not captured: " + path);
  return false;
}

}  // namespace pf
