/*
 * Opens an SDL window, attaches its renderer to the scene renderer for the window's lifetime and
 * feeds SDL events to the engine. pumpEvents() drains the queue, offering each event to the text
 * input before turning it into touches, keys or notices, while waitEvent() only sleeps until
 * something is queued. touching_ carries the left button's state from one event to the next,
 * across pumps.
 */
#include "platform/render/DesktopWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlSupport.h"
#include "platform/ui/SdlTextInput.h"

namespace pf {
namespace {

constexpr int kMouseTouchId = 0;

KeyCode keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return KeyCode::Back;
    case SDLK_MENU: return KeyCode::Menu;
    case SDLK_RETURN: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    default: return KeyCode::Unknown;
  }
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, const Size& frameSize) {
  auto renderer = SdlRenderer::createWindow(title, static_cast<int>(std::lround(frameSize.width)),
                                            static_cast<int>(std::lround(frameSize.height)));
  if (!renderer) return nullptr;
  // The frame takes the renderer's real pixel size, which may differ from the size asked for;
  // toDesign() scales mouse positions to the same pixels.
  Director::getInstance().setFrameSize(
      Size(static_cast<float>(renderer->pixelWidth()), static_cast<float>(renderer->pixelHeight())));
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(renderer)));
}

DesktopWindow::DesktopWindow(std::unique_ptr<SdlRenderer> renderer) : renderer_(std::move(renderer)) {
  SceneRenderer::attach(*renderer_);
}

// The body runs before the members are destroyed, so the scene renderer lets go while renderer_
// still exists.
DesktopWindow::~DesktopWindow() { SceneRenderer::detach(); }

// Window coordinates may be fewer than the renderer's pixels (high-density screens).
Vec2 DesktopWindow::toDesign(int windowX, int windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(renderer_->window(), &w, &h);
  // For a window 800 units wide with 1600 pixels, sx is 2 and a click at x 100 becomes pixel 200.
  // A zero size keeps the scale at 1 instead of dividing by zero.
  const float sx = w > 0 ? static_cast<float>(renderer_->pixelWidth()) / static_cast<float>(w) : 1;
  const float sy = h > 0 ? static_cast<float>(renderer_->pixelHeight()) / static_cast<float>(h) : 1;
  return Director::getInstance().convertToGL(Vec2(static_cast<float>(windowX) * sx, static_cast<float>(windowY) * sy));
}

// A wait of 0.0004 seconds becomes 1 ms; a negative one becomes 0, which only checks the queue.
bool DesktopWindow::waitEvent(double seconds) {
  // Whole milliseconds, rounded up, so that a short rest does not turn into a busy poll.
  const int ms = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 3600.0) * 1000));
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

bool DesktopWindow::pumpEvents() {
  Director& director = Director::getInstance();
  EventDispatcher& events = director.getEventDispatcher();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Typing into a focused edit box is taken first, so Backspace and Return edit the box.
    if (SdlTextInput::handleEvent(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        // Returning at once leaves any later events in the queue.
        return false;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        touching_ = true;
        events.dispatchTouch(TouchPhase::Began, kMouseTouchId, toDesign(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (touching_) events.dispatchTouch(TouchPhase::Moved, kMouseTouchId, toDesign(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so Ended is not sent without a Began.
        if (e.button.button != SDL_BUTTON_LEFT || !touching_) break;
        touching_ = false;
        events.dispatchTouch(TouchPhase::Ended, kMouseTouchId, toDesign(e.button.x, e.button.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Repeats are dropped, so a held key gives one press and one release.
        if (!e.key.repeat && keyOf(e.key.keysym.sym) != KeyCode::Unknown)
          events.dispatchKey(keyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SceneRenderer::redrawAll();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) director.enterBackground();
        // A restore can also follow maximising, so the foreground notice is sent only when the
        // director is in the background.
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && director.isInBackground()) director.enterForeground();
        break;
      case SDL_AUDIODEVICEREMOVED:
        AudioEngine::getInstance().deviceRemoved(e.adevice.which, e.adevice.iscapture != 0);
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace pf
