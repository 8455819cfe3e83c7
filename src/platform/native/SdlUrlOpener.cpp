/*
 * Passes the address to SDL and logs SDL's error text when SDL refuses it.
 */
#include "platform/native/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/base/PlatformLog.h"

namespace pf {

bool SdlUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  platformLog(LogLevel::Error, "SdlUrlOpener: " + url + ": " + SDL_GetError());
  return false;
}

}  // namespace pf
