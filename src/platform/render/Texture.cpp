/*
 * Holds an image that can be replaced in place, with an id taken once and a version that rises on
 * each update. What is derived from the pixels is built on demand and kept: a newer version
 * outdates the grey copy, while clearing the map outdates the opacity answers.
 */
#include "platform/render/Texture.h"

#include <atomic>

namespace pf {
namespace {
std::atomic<std::uint64_t> updates{0};

std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}
}  // namespace

Texture::Texture(Image image, std::string key, bool placeholder)
    : image_(std::move(image)), key_(std::move(key)), placeholder_(placeholder), id_(nextId()) {}

TexturePtr Texture::create(Image image, std::string key, bool placeholder) {
  // The constructor is private, so std::make_shared could not call it.
  return TexturePtr(new Texture(std::move(image), std::move(key), placeholder));
}

void Texture::update(Image image) {
  image_ = std::move(image);
  ++version_;
  opaqueRects_.clear();
  ++updates;
}

std::uint64_t Texture::updateCount() { return updates.load(); }

bool Texture::isOpaque(int x, int y, int width, int height) const {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > image_.width() || y + height > image_.height())
    return false;
  // Packs x, y, width and height into 16 bits each, from the top down, so that swapping two of
  // them gives another key.
  const std::uint64_t key = (static_cast<std::uint64_t>(x) << 48) | (static_cast<std::uint64_t>(y) << 32) |
                            (static_cast<std::uint64_t>(width) << 16) | static_cast<std::uint64_t>(height);
  const auto known = opaqueRects_.find(key);
  if (known != opaqueRects_.end()) return known->second;
  bool opaque = true;
  for (int row = y; row < y + height && opaque; ++row) {
    const std::uint8_t* p = image_.data() + (static_cast<std::size_t>(row) * image_.width() + x) * 4 + 3;
    for (int col = 0; col < width; ++col, p += 4) {
      if (*p != 255) {
        opaque = false;
        break;
      }
    }
  }
  opaqueRects_.emplace(key, opaque);
  return opaque;
}

const Image& Texture::greyImage() const {
  // greyVersion_ starts at 0 and version_ at 1, so the first call builds the copy.
  if (greyVersion_ != version_) {
    grey_ = image_.greyed();
    greyVersion_ = version_;
  }
  return grey_;
}

}  // namespace pf
