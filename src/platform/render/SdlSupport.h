#pragma once
// SDL glue shared by the render sources; never included from public headers, so code outside the
// platform library needs no SDL include path.
#include <SDL.h>

namespace pf {
class Image;

namespace sdl {

// Initialises the image library's PNG and JPEG decoders once per process.
void ensureImageLibrary();
// Initialises the TrueType library once per process; false when it cannot start.
bool ensureFontLibrary();

// A surface that shares the image's pixels (RGBA32); free it with SDL_FreeSurface before the image.
SDL_Surface* wrapImage(const Image& image);
// Copies an RGBA32 surface of the image's size into the image.
void copyFromSurface(SDL_Surface* rgba, Image& image);
// Converts any surface into a new image.
Image imageFromSurface(SDL_Surface* surface);

}  // namespace sdl
}  // namespace pf
