#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Image.h"

namespace pf {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// Pixels that nodes draw. The renderer uploads them to its back end on first use and again after
// every update; the grey variant stands in for a grey shader program.
class Texture {
 public:
  // key: the name the texture is cached under (usually the resolved file path).
  static TexturePtr create(Image image, std::string key = "", bool placeholder = false);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const Image& image() const { return image_; }
  const std::string& key() const { return key_; }
  // True for the stand-in picture of a missing file or frame.
  bool isPlaceholder() const { return placeholder_; }
  // Unique for the life of the process; with the version it tells the renderer what to upload.
  std::uint64_t id() const { return id_; }
  std::uint32_t version() const { return version_; }

  // New pixels, for textures drawn into (render textures).
  void update(Image image);
  // How many updates all textures have had: a frame drawer redraws everything after one that
  // happened outside its drawing, as it cannot tell which nodes show the texture.
  static std::uint64_t updateCount();
  // The same picture in luminance, built once per version.
  const Image& greyImage() const;
  // Whether every pixel of the rectangle (pixels from the top-left) is fully opaque; remembered per
  // rectangle until the next update, as pictures are drawn from the same rectangles every frame.
  bool isOpaque(int x, int y, int width, int height) const;

 private:
  Texture(Image image, std::string key, bool placeholder);

  Image image_;
  std::string key_;
  bool placeholder_;
  std::uint64_t id_;
  std::uint32_t version_ = 1;
  mutable Image grey_;
  mutable std::uint32_t greyVersion_ = 0;
  mutable std::unordered_map<std::uint64_t, bool> opaqueRects_;
};

}  // namespace pf
