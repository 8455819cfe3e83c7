#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/extensions/DrawingParams.h"
#include "platform/engine/Scene.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

// The older framework's display calls with the engine's behaviour, and its two general calls.
class CompatDisplay {
 public:
  struct SpriteParams {
    std::optional<pf::Size> size;       // the content size (a nine-slice sprite's preferred size)
    std::optional<pf::Rect> capInsets;  // given: a nine-slice sprite
  };
  using FramesLoaded = std::function<void(const std::string& plist, const std::string& image)>;

  // "#name" names an atlas frame, any other name an image file; the position is applied when given.
  static pf::NodePtr newSprite(const std::string& name, std::optional<pf::Vec2> position = {},
                               const SpriteParams& params = {});
  static pf::NodePtr newSprite(const pf::SpriteFramePtr& frame, std::optional<pf::Vec2> position = {},
                               const SpriteParams& params = {});
  static pf::NodePtr newSprite(const pf::TexturePtr& texture, std::optional<pf::Vec2> position = {},
                               const SpriteParams& params = {});
  static pf::Scale9SpritePtr newScale9Sprite(const std::string& name, std::optional<pf::Vec2> position,
                                             const pf::Size& size, const pf::Rect& capInsets = pf::Rect());
  // A font that is an existing file draws with that face and the colour tints the node; otherwise
  // the system font of that name draws in the colour.
  static pf::LabelPtr newTTFLabel(const LabelParams& params);
  // Text from a bitmap font file; the position is applied when given.
  static pf::BitmapFontLabelPtr newBMFontLabel(const std::string& text, const std::string& fntFile,
                                               std::optional<pf::Vec2> position = {});
  static pf::LayerColorPtr newColorLayer(const pf::Color4B& color);
  // The rectangular clipping node under both of its older names.
  static pf::ClippingRectangleNodePtr newClippingRegionNode(const pf::Rect& region);
  static pf::ClippingRectangleNodePtr newClippingRectangleNode(const pf::Rect& region);

  // Replaces the running scene, through a fade when the transition is "fade" (any case); runs the
  // scene at once when none runs yet.
  static void replaceScene(const pf::ScenePtr& scene, const std::string& transition = "", float time = 0);
  static pf::ScenePtr getRunningScene();
  static void pause();
  static void resume();

  // Adds an atlas's frames at once, or, with a handler, after loading its image in the background
  // (the handler then runs on the main thread with the two names).
  static void addSpriteFrames(const std::string& plist, const std::string& image, FramesLoaded handler = {});
  // Removes the atlas's frames and the image's texture.
  static void removeSpriteFramesWithFile(const std::string& plist, const std::string& image);

  // Writes src into dest from position `begin` on (1-based); 0 or less appends. Elements already at
  // those positions are replaced; a gap before `begin` fills with default values.
  template <typename T>
  static void insertTo(std::vector<T>& dest, const std::vector<T>& src, int begin = 0) {
    if (src.empty()) return;
    const std::size_t start = begin <= 0 ? dest.size() : static_cast<std::size_t>(begin - 1);
    if (dest.size() < start + src.size()) dest.resize(start + src.size());
    for (std::size_t i = 0; i < src.size(); ++i) dest[start + i] = src[i];
  }
  // The whole file at a path as text; nothing when it is missing, not a regular file or too large.
  static std::optional<std::string> readFile(const std::string& path);
};

}  // namespace mj
