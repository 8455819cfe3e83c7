#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/render/SdlSupport.h"

namespace pf {
namespace {

std::uint8_t mul255(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

bool hasJpegExtension(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto ends = [&](const std::string& s) {
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
  };
  return ends(".jpg") || ends(".jpeg");
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {}

Image::Image(int width, int height, Pixel fill) : Image(width, height) { fillRect(0, 0, width_, height_, fill); }

std::optional<Image> Image::decode(const std::string& bytes) {
  if (bytes.empty()) return std::nullopt;
  sdl::ensureImageLibrary();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  sdl::copyFromSurface(rgba, image);
  SDL_FreeSurface(rgba);
  return image;
}

Image::Pixel Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* d = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  d[0] = p.r;
  d[1] = p.g;
  d[2] = p.b;
  d[3] = p.a;
}

void Image::fillRect(int x, int y, int w, int h, Pixel p) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) setPixel(xx, yy, p);
}

void Image::blendFrom(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
  for (int yy = y0; yy < y1; ++yy) {
    for (int xx = x0; xx < x1; ++xx) {
      const Pixel s = src.pixel(xx - x, yy - y);
      if (s.a == 0) continue;
      const Pixel d = pixel(xx, yy);
      // Source-over with straight alpha.
      const int outA = s.a + mul255(d.a, 255 - s.a);
      auto channel = [&](int sc, int dc) {
        const int num = sc * s.a + dc * mul255(d.a, 255 - s.a);
        return static_cast<std::uint8_t>(outA ? (num + outA / 2) / outA : 0);
      };
      setPixel(xx, yy, {channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b), static_cast<std::uint8_t>(outA)});
    }
  }
}

void Image::tint(Pixel c) {
  for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = mul255(pixels_[i], c.r);
    pixels_[i + 1] = mul255(pixels_[i + 1], c.g);
    pixels_[i + 2] = mul255(pixels_[i + 2], c.b);
    pixels_[i + 3] = mul255(pixels_[i + 3], c.a);
  }
}

Image Image::greyed() const {
  Image out = *this;
  for (std::size_t i = 0; i + 3 < out.pixels_.size(); i += 4) {
    // Rec. 601 luma weights, the same as res/shader/gray.fsh.
    const int y = (299 * out.pixels_[i] + 587 * out.pixels_[i + 1] + 114 * out.pixels_[i + 2] + 500) / 1000;
    out.pixels_[i] = out.pixels_[i + 1] = out.pixels_[i + 2] = static_cast<std::uint8_t>(y);
  }
  return out;
}

bool Image::savePng(const std::string& path) const {
  if (empty()) return false;
  sdl::ensureImageLibrary();
  SDL_Surface* s = sdl::wrapImage(*this);
  const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool Image::saveJpeg(const std::string& path, int quality) const {
  if (empty()) return false;
  sdl::ensureImageLibrary();
  SDL_Surface* s = sdl::wrapImage(*this);
  const bool ok = s && IMG_SaveJPG(s, path.c_str(), quality) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool Image::saveToFile(const std::string& path) const {
  return hasJpegExtension(path) ? saveJpeg(path) : savePng(path);
}

}  // namespace pf
