/*
 * Connects the director's draw hook to a renderer and draws whole frames. Once attached, each hook
 * call sets the viewport and hands the root node to the one shared frame drawer. drawFrame is the
 * direct way: it clears, visits the tree, then lays a fade's veil and the statistics on top, and
 * leaves ending the frame to its caller.
 */
#include "platform/render/SceneRenderer.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/engine/Director.h"
#include "platform/engine/TransitionFade.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Label.h"
#include "platform/render/Renderer.h"

namespace pf {

void SceneRenderer::useDirectorViewport(Renderer& renderer) {
  Director& director = Director::getInstance();
  const Rect viewport = director.getViewport();
  // Pixels count down from the top, so the viewport's largest y is its bottom edge, where the
  // design origin lies.
  renderer.setViewport(director.getFrameScale(), viewport.getMinX(), viewport.getMaxY());
}

void SceneRenderer::drawFrame(Renderer& renderer, Node& root, const Color4B& clear) {
  Director& director = Director::getInstance();
  renderer.beginFrame({clear.r, clear.g, clear.b, clear.a});
  root.visit(renderer, Mat::identity());
  // Drawn after the tree so that the black veil covers the whole scene.
  if (auto* fade = dynamic_cast<TransitionFade*>(&root)) {
    const Size win = director.getWinSize();
    const std::uint8_t a = fade->getVeilOpacity();
    const RenderVertex veil[4] = {{0, 0, 0, 0, 0, 0, 0, a},
                                  {win.width, 0, 0, 0, 0, 0, 0, a},
                                  {win.width, win.height, 0, 0, 0, 0, 0, a},
                                  {0, win.height, 0, 0, 0, 0, 0, a}};
    renderer.drawQuad(nullptr, veil, BlendMode::Alpha, false);
  }
  if (isDisplayStats()) drawStats(renderer);
}

namespace {
bool& statsShown() {
  static bool shown = false;
  return shown;
}
}  // namespace

void SceneRenderer::setDisplayStats(bool on) { statsShown() = on; }
bool SceneRenderer::isDisplayStats() { return statsShown(); }

void SceneRenderer::drawStats(Renderer& renderer) {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last;
  static double frameRate = 0;
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - last).count();
  // The first call only notes the time and the second sets the rate. Later ones blend in a tenth:
  // a rate of 60 and a frame of 1/30 second give 57.
  if (last != Clock::time_point() && seconds > 0)
    frameRate = frameRate <= 0 ? 1 / seconds : frameRate * 0.9 + 0.1 / seconds;
  last = now;
  // Made on the first call and reused; only its text changes.
  static LabelPtr label = [] {
    LabelPtr made = Label::createWithSystemFont("", "", 20);
    made->setAnchorPoint(Vec2(0, 0));
    made->setPosition(4, 4);
    made->setTextColor(Color4B(255, 255, 255, 255));
    made->enableOutline(Color4B(0, 0, 0, 255), 1);
    return made;
  }();
  char text[32];
  std::snprintf(text, sizeof text, "FPS %.1f", frameRate);
  label->setString(text);
  label->visit(renderer, Mat::identity());
}

namespace {
std::unique_ptr<FrameDrawer>& attached() {
  static std::unique_ptr<FrameDrawer> drawer;
  return drawer;
}
}  // namespace

void SceneRenderer::attach(Renderer& renderer) {
  attached() = std::make_unique<FrameDrawer>(renderer);
  // The hook holds the renderer by reference, so the renderer must live until detach or the next
  // attach.
  Director::getInstance().setDrawHook([&renderer](Node& root) {
    useDirectorViewport(renderer);
    if (attached()) attached()->drawFrame(root);
  });
}

void SceneRenderer::detach() {
  // The hook goes before the drawer, so no draw is routed to a drawer already gone.
  Director::getInstance().setDrawHook(nullptr);
  attached().reset();
}

void SceneRenderer::redrawAll() {
  if (attached()) attached()->redrawAll();
}

}  // namespace pf
