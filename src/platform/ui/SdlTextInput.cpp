/*
 * Routes SDL typing events to the focused edit box; with no box focused, each event is left to the
 * caller.
 */
#include "platform/ui/SdlTextInput.h"

#include <SDL.h>

#include "platform/ui/EditBox.h"

namespace pf {

void SdlTextInput::start() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void SdlTextInput::stop() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool SdlTextInput::handleEvent(const SDL_Event& event) {
  EditBox* box = EditBox::focused();
  if (!box) return false;
  if (event.type == SDL_TEXTINPUT) {
    box->insertText(event.text.text);
    return true;
  }
  if (event.type != SDL_KEYDOWN) return false;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      box->deleteBackward();
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      box->pressReturn();
      return true;
    // Character keys are not taken here: their text arrives as SDL_TEXTINPUT, so handling both
    // would insert it twice.
    default:
      return false;
  }
}

}  // namespace pf
