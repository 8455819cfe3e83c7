#pragma once

union SDL_Event;

namespace pf {

// Desktop typing for edit boxes: SDL text input runs while a box has focus, and the window's event
// loop hands every event here; text, Backspace and Return reach the focused box.
class SdlTextInput {
 public:
  static void start();
  static void stop();
  // Whether the event was typing for a focused box.
  static bool handleEvent(const SDL_Event& event);
};

}  // namespace pf
