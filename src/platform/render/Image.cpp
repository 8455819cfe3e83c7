#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "platform/files/FileUtils.h"
#include "platform/render/SdlSupport.h"

namespace pf {
namespace {

std::uint8_t mul255(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// The bytes an encoder writes, and where it writes next.
struct EncodedBytes {
  std::string bytes;
  std::size_t at = 0;
};

EncodedBytes& encodedOf(SDL_RWops* stream) { return *static_cast<EncodedBytes*>(stream->hidden.unknown.data1); }

// An SDL stream that writes into memory, for the encoders that write to a stream only.
SDL_RWops* encodedBytesStream(EncodedBytes& into) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &into;
  stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(encodedOf(self).bytes.size()); };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    EncodedBytes& e = encodedOf(self);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : static_cast<Sint64>(whence == RW_SEEK_CUR ? e.at : e.bytes.size());
    if (base + offset < 0) return -1;
    e.at = static_cast<std::size_t>(base + offset);
    return base + offset;
  };
  stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
    EncodedBytes& e = encodedOf(self);
    const std::size_t n = size * count;
    if (e.bytes.size() < e.at + n) e.bytes.resize(e.at + n);
    std::memcpy(e.bytes.data() + e.at, data, n);
    e.at += n;
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

// Encoded in memory and written as every file is (FileUtils), so that a link in the file's place
// is replaced instead of written through.
bool saveEncoded(const Image& image, const std::string& path, const std::function<bool(SDL_Surface*, SDL_RWops*)>& encode) {
  if (image.empty()) return false;
  sdl::ensureImageLibrary();
  SDL_Surface* surface = sdl::wrapImage(image);
  EncodedBytes encoded;
  SDL_RWops* out = surface ? encodedBytesStream(encoded) : nullptr;
  const bool ok = out && encode(surface, out);
  if (out) SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return ok && FileUtils::getInstance().writeDataToFile(encoded.bytes, path);
}

bool hasJpegExtension(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto ends = [&](const std::string& s) {
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
  };
  return ends(".jpg") || ends(".jpeg");
}

// What a PNG or JPEG header declares, read before anything is decoded; none for other data.
struct Declared {
  const char* format;  // the image library's name of it
  std::int64_t width;
  std::int64_t height;
};

// True when the PNG's chunks, each its length, type, data and check, follow one another inside the
// bytes up to the end chunk. The image library's reader goes on past the end of the bytes with
// whatever its buffer held, so a chunk that claims more than the file holds would be read for as
// long as it claims (minutes for a few hundred bytes): such a file is refused before decoding.
bool chunksEndInside(const std::string& bytes) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])); };
  std::size_t at = 8;
  while (at + 12 <= bytes.size()) {
    const std::uint64_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    if (length > bytes.size() - at - 12) return false;
    if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
    at += 12 + static_cast<std::size_t>(length);
  }
  return false;
}

std::optional<Declared> declaredPicture(const std::string& bytes) {
  auto byte = [&](std::size_t i) { return static_cast<std::int64_t>(static_cast<unsigned char>(bytes[i])); };
  auto big16 = [&](std::size_t i) { return byte(i) << 8 | byte(i + 1); };
  auto big32 = [&](std::size_t i) { return big16(i) << 16 | big16(i + 2); };
  static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() >= 24 && bytes.compare(0, 8, kPngSignature, 8) == 0 && bytes.compare(12, 4, "IHDR") == 0) {
    if (!chunksEndInside(bytes)) return std::nullopt;
    return Declared{"PNG", big32(16), big32(20)};
  }
  if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  // JPEG: segments up to the first frame header, which holds the size.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (byte(at) != 0xFF) return std::nullopt;
    const std::int64_t marker = byte(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a segment
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
    const std::int64_t length = big16(at + 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      return Declared{"JPG", big16(at + 7), big16(at + 5)};
    }
    if (length < 2) return std::nullopt;
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {}

Image::Image(int width, int height, Pixel fill) : Image(width, height) { fillRect(0, 0, width_, height_, fill); }

std::optional<Image> Image::decode(const std::string& bytes) {
  const std::optional<Declared> declared = declaredPicture(bytes);
  if (!declared) return std::nullopt;
  const auto [format, width, height] = *declared;
  // Each side is bounded first, so that the product cannot overflow.
  if (width <= 0 || height <= 0 || width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels)
    return std::nullopt;
  sdl::ensureImageLibrary();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Decoded as the format its header was read as, never as whatever else the bytes may look like.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, format) : nullptr;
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

// Both encode in memory and write the file as every file is written (FileUtils).
bool Image::savePng(const std::string& path) const {
  return saveEncoded(*this, path, [](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 0) == 0; });
}

bool Image::saveJpeg(const std::string& path, int quality) const {
  return saveEncoded(*this, path,
                     [quality](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, quality) == 0; });
}

bool Image::saveToFile(const std::string& path) const {
  return hasJpegExtension(path) ? saveJpeg(path) : savePng(path);
}

}  // namespace pf
