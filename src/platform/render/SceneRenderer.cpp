#include "platform/render/SceneRenderer.h"

#include <memory>

#include "platform/engine/Director.h"
#include "platform/engine/TransitionFade.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Renderer.h"

namespace pf {

void SceneRenderer::useDirectorViewport(Renderer& renderer) {
  Director& director = Director::getInstance();
  const Rect viewport = director.getViewport();
  renderer.setViewport(director.getFrameScale(), viewport.getMinX(), viewport.getMaxY());
}

void SceneRenderer::drawFrame(Renderer& renderer, Node& root, const Color4B& clear) {
  Director& director = Director::getInstance();
  renderer.beginFrame({clear.r, clear.g, clear.b, clear.a});
  root.visit(renderer, Mat::identity());
  if (auto* fade = dynamic_cast<TransitionFade*>(&root)) {
    const Size win = director.getWinSize();
    const std::uint8_t a = fade->getVeilOpacity();
    const RenderVertex veil[4] = {{0, 0, 0, 0, 0, 0, 0, a},
                                  {win.width, 0, 0, 0, 0, 0, 0, a},
                                  {win.width, win.height, 0, 0, 0, 0, 0, a},
                                  {0, win.height, 0, 0, 0, 0, 0, a}};
    renderer.drawQuad(nullptr, veil, BlendMode::Alpha, false);
  }
}

namespace {
std::unique_ptr<FrameDrawer>& attached() {
  static std::unique_ptr<FrameDrawer> drawer;
  return drawer;
}
}  // namespace

void SceneRenderer::attach(Renderer& renderer) {
  attached() = std::make_unique<FrameDrawer>(renderer);
  Director::getInstance().setDrawHook([&renderer](Node& root) {
    useDirectorViewport(renderer);
    if (attached()) attached()->drawFrame(root);
  });
}

void SceneRenderer::detach() {
  Director::getInstance().setDrawHook(nullptr);
  attached().reset();
}

void SceneRenderer::redrawAll() {
  if (attached()) attached()->redrawAll();
}

}  // namespace pf
