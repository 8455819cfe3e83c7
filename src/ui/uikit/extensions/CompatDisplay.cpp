/*
 * Offers short creation calls over the engine's sprites, labels, clipping nodes, scenes and
 * sprite-frame files. The sprite overloads narrow down to one: a name or texture becomes a sprite
 * frame, and the frame overload chooses between a plain and a nine-slice sprite. Optional
 * positions and sizes are applied after creation, and an absent one leaves the node as the engine
 * made it. The remaining calls hand over to the director, the caches and the file utilities.
 */
#include "ui/uikit/extensions/CompatDisplay.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace mj {
namespace {

// A leading # names a frame in the sprite-frame cache: "#coin.png" looks up "coin.png". Other
// names, the empty one included, go to the texture cache as an image path.
pf::SpriteFramePtr frameFor(const std::string& name) {
  if (!name.empty() && name[0] == '#')
    return pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(name.substr(1));
  return pf::SpriteFrame::createWithTexture(pf::TextureCache::getInstance().addImage(name));
}

pf::NodePtr finish(const pf::NodePtr& node, std::optional<pf::Vec2> position, const CompatDisplay::SpriteParams& p) {
  if (p.size) node->setContentSize(*p.size);
  if (position) node->setPosition(*position);
  return node;
}

}  // namespace

pf::NodePtr CompatDisplay::newSprite(const std::string& name, std::optional<pf::Vec2> position,
                                     const SpriteParams& params) {
  return newSprite(frameFor(name), position, params);
}

pf::NodePtr CompatDisplay::newSprite(const pf::SpriteFramePtr& frame, std::optional<pf::Vec2> position,
                                     const SpriteParams& params) {
  // Cap insets ask for a nine-slice sprite, whose borders keep their size when it is stretched.
  if (params.capInsets) return finish(pf::Scale9Sprite::createWithSpriteFrame(frame, *params.capInsets), position, params);
  return finish(pf::Sprite::createWithSpriteFrame(frame), position, params);
}

pf::NodePtr CompatDisplay::newSprite(const pf::TexturePtr& texture, std::optional<pf::Vec2> position,
                                     const SpriteParams& params) {
  return newSprite(pf::SpriteFrame::createWithTexture(texture), position, params);
}

pf::Scale9SpritePtr CompatDisplay::newScale9Sprite(const std::string& name, std::optional<pf::Vec2> position,
                                                   const pf::Size& size, const pf::Rect& capInsets) {
  auto sprite = pf::Scale9Sprite::createWithSpriteFrame(frameFor(name), capInsets);
  // The size goes through the preferred size here, while newSprite sets the content size.
  sprite->setPreferredSize(size);
  if (position) sprite->setPosition(*position);
  return sprite;
}

pf::LabelPtr CompatDisplay::newTTFLabel(const LabelParams& p) {
  // Opaque white when no colour is given.
  const pf::Color4B color = p.color ? p.color->value : pf::Color4B(255, 255, 255, 255);
  pf::LabelPtr label;
  // The font may be a file or a system font's name. A file that exists is loaded from its full
  // path; an empty or unknown name goes to the system font branch.
  if (!p.font.empty() && pf::FileUtils::getInstance().isFileExist(p.font)) {
    label = pf::Label::createWithTTF(p.text, pf::FileUtils::getInstance().fullPathForFilename(p.font), p.size,
                                     p.dimensions, p.align, p.valign);
    // The node colour has no alpha channel, so alpha is passed on as opacity. For (255, 0, 0, 128)
    // that is red at opacity 128. The system font branch passes all four channels as the text
    // colour.
    label->setColor(pf::Color3B(color.r, color.g, color.b));
    label->setOpacity(color.a);
  } else {
    label = pf::Label::createWithSystemFont(p.text, p.font, p.size, p.dimensions, p.align, p.valign);
    label->setTextColor(color);
  }
  if (p.position) label->setPosition(*p.position);
  return label;
}

pf::BitmapFontLabelPtr CompatDisplay::newBMFontLabel(const std::string& text, const std::string& fntFile,
                                                     std::optional<pf::Vec2> position) {
  auto label = pf::BitmapFontLabel::create(fntFile, text);
  if (position) label->setPosition(*position);
  return label;
}

pf::LayerColorPtr CompatDisplay::newColorLayer(const pf::Color4B& color) { return pf::LayerColor::create(color); }

pf::ClippingRectangleNodePtr CompatDisplay::newClippingRegionNode(const pf::Rect& region) {
  return pf::ClippingRectangleNode::create(region);
}

pf::ClippingRectangleNodePtr CompatDisplay::newClippingRectangleNode(const pf::Rect& region) {
  return newClippingRegionNode(region);
}

void CompatDisplay::replaceScene(const pf::ScenePtr& scene, const std::string& transition, float time) {
  std::string upper = transition;
  // The lambda takes an unsigned char because std::toupper is undefined for negative values, which
  // a plain char can hold.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  // Only the fade name is matched without regard to case; another transition reaches the director
  // as written.
  pf::Director::getInstance().replaceScene(scene, upper == pf::Director::kTransitionFade ? upper : transition, time);
}

pf::ScenePtr CompatDisplay::getRunningScene() { return pf::Director::getInstance().getRunningScene(); }

void CompatDisplay::pause() { pf::Director::getInstance().pause(); }

void CompatDisplay::resume() { pf::Director::getInstance().resume(); }

void CompatDisplay::addSpriteFrames(const std::string& plist, const std::string& image, FramesLoaded handler) {
  // Without a handler the frames are loaded before the call returns.
  if (!handler) {
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, image);
    return;
  }
  // The names and the handler are captured by copy, since the callback may run after this
  // function's arguments are gone. The frames are added before the handler is called, so it can
  // use them at once.
  pf::TextureCache::getInstance().addImageAsync(image, [plist, image, handler](const pf::TexturePtr& texture) {
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, texture);
    handler(plist, image);
  });
}

void CompatDisplay::removeSpriteFramesWithFile(const std::string& plist, const std::string& image) {
  pf::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(plist);
  // An empty image name removes the frames but leaves the texture cached.
  if (!image.empty()) pf::TextureCache::getInstance().removeTextureForKey(image);
}

std::optional<std::string> CompatDisplay::readFile(const std::string& path) {
  // The read is bounded by kMaxReadSize, and a failed one yields no value, which differs from the
  // empty string of an empty file.
  auto bytes = pf::FileUtils::readRegularFile(path, pf::FileUtils::kMaxReadSize);
  if (!bytes) return std::nullopt;
  return std::move(bytes).value();
}

}  // namespace mj
