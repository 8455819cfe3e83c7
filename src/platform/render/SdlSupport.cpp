/*
 * Starts SDL_image and SDL_ttf on demand and moves pixels between Image and SDL surfaces as 4-byte
 * RGBA rows.
 */
#include "platform/render/SdlSupport.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <mutex>

#include "platform/base/PlatformLog.h"
#include "platform/render/Image.h"

namespace pf::sdl {

void ensureImageLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// The outcome of the first attempt is kept, so a failed start is logged once and not retried;
// later calls return the same false.
bool ensureFontLibrary() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = TTF_WasInit() || TTF_Init() == 0;
    if (!ok) platformLog(LogLevel::Error, std::string("font library failed to start: ") + TTF_GetError());
  });
  return ok;
}

SDL_Surface* wrapImage(const Image& image) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                            image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

void copyFromSurface(SDL_Surface* rgba, Image& image) {
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  // Rows are copied one by one because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(image.data() + static_cast<std::size_t>(y) * image.width() * 4, src + y * rgba->pitch,
                static_cast<std::size_t>(image.width()) * 4);
  SDL_UnlockSurface(rgba);
}

// The conversion makes a new surface, so the argument stays the caller's to free. A null surface
// or a failed conversion gives an empty image.
Image imageFromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  copyFromSurface(rgba, image);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace pf::sdl
