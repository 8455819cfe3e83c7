#include "platform/render/Texture.h"

#include <atomic>

namespace pf {
namespace {
std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}
}  // namespace

Texture::Texture(Image image, std::string key, bool placeholder)
    : image_(std::move(image)), key_(std::move(key)), placeholder_(placeholder), id_(nextId()) {}

TexturePtr Texture::create(Image image, std::string key, bool placeholder) {
  return TexturePtr(new Texture(std::move(image), std::move(key), placeholder));
}

void Texture::update(Image image) {
  image_ = std::move(image);
  ++version_;
}

const Image& Texture::greyImage() const {
  if (greyVersion_ != version_) {
    grey_ = image_.greyed();
    greyVersion_ = version_;
  }
  return grey_;
}

}  // namespace pf
