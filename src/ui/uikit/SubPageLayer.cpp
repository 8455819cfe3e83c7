/*
 * Stacks a glow, a ribbon and a title picture on one shared point, all in the constructor, with z
 * order deciding which covers which.
 */
#include "ui/uikit/SubPageLayer.h"

#include <string>

#include "services/configs/ImageResConfig.h"

namespace mj {
namespace {

// The ribbon is a frame of a loaded atlas named like its image file.
std::string atlasFrameOf(const std::string& path) { return "#" + path.substr(path.find_last_of('/') + 1); }

pf::SpritePtr centred(const std::string& image, const pf::Vec2& at, pf::Node& parent, int z) {
  auto sprite = pf::Sprite::create(image);
  sprite->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  sprite->setPosition(at);
  parent.addChild(sprite, z);
  return sprite;
}

}  // namespace

SubPageLayer::SubPageLayer(const pf::Table& params) : LayerBase(params) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  const std::string titleImage = p.value("titleImage", std::string());
  // Leaves all three sprites null, so users of the getters must check them.
  if (titleImage.empty()) return;
  const pf::Vec2 at(getContentSize().width / 2, p.value("height", kDefaultHeight));
  glow_ = centred(ImageResConfig::SUBPAGE_FONTS_GROW_PNG, at, *this, 0);
  glow_->setBlendMode(pf::BlendMode::Additive);
  // The helper keeps what follows the last slash: "a/b.png" becomes "#b.png", and a path without a
  // slash is kept whole.
  ribbon_ = centred(atlasFrameOf(ImageResConfig::SUBPAGE_PIAODAI_PNG), at, *this, 1);
  title_ = centred(titleImage, at, *this, 2);
}

}  // namespace mj
