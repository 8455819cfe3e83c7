#pragma once
#include <memory>
#include <string>

#include "platform/base/Geometry.h"

namespace pf {

class SdlRenderer;

// The desktop client's window: it takes the director's frames (the draw hook), and turns window
// events into the engine's: the left mouse button is the single touch, Escape the back key,
// minimising and restoring the background and foreground notices. The loss of an audio device goes
// to the audio engine, which reopens its own.
class DesktopWindow {
 public:
  // Opens a window of the frame size and makes it the director's frame; nothing (one log line)
  // when there is no display.
  static std::unique_ptr<DesktopWindow> open(const std::string& title, const Size& frameSize);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Handles the waiting window events; false once the window has been closed. Fits the frame
  // loop's event pump.
  bool pumpEvents();
  // Waits at most `seconds` for a window event without taking it; true when one is waiting.
  bool waitEvent(double seconds);
  SdlRenderer& renderer() { return *renderer_; }

 private:
  explicit DesktopWindow(std::unique_ptr<SdlRenderer> renderer);
  Vec2 toDesign(int windowX, int windowY) const;

  std::unique_ptr<SdlRenderer> renderer_;
  bool touching_ = false;
};

}  // namespace pf
