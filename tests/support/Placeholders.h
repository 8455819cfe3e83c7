#pragma once
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace testsupport {

// The keys of the stand-ins for missing pictures that shown sprites and stretched pictures under
// the node (and the node itself) draw now.
inline std::vector<std::string> drawnPlaceholders(const pf::Node& node) {
  std::vector<std::string> missing;
  if (!node.isVisible()) return missing;
  if (auto* sprite = dynamic_cast<const pf::Sprite*>(&node); sprite && sprite->getTexture() &&
                                                              sprite->getTexture()->isPlaceholder()) {
    missing.push_back(sprite->getTexture()->key());
  }
  if (auto* stretched = dynamic_cast<const pf::Scale9Sprite*>(&node);
      stretched && stretched->getSpriteFrame() && stretched->getSpriteFrame()->isPlaceholder()) {
    missing.push_back(stretched->getSpriteFrame()->getTexture()->key());
  }
  for (const auto& child : node.getChildren()) {
    for (std::string& key : drawnPlaceholders(*child)) missing.push_back(std::move(key));
  }
  return missing;
}

// The pictures of shown stretched pictures under the node whose cap insets reach past the picture
// itself: the stretch then smears the picture's far edge across the box instead of keeping its caps.
inline std::vector<std::string> stretchesPastTheirPicture(const pf::Node& node) {
  std::vector<std::string> faults;
  if (!node.isVisible()) return faults;
  if (auto* stretched = dynamic_cast<const pf::Scale9Sprite*>(&node); stretched && stretched->getSpriteFrame()) {
    const pf::Rect& insets = stretched->getCapInsets();
    const pf::Size picture = stretched->getOriginalSize();
    const pf::Size& box = stretched->getContentSize();
    const bool given = insets.size.width > 0 && insets.size.height > 0;
    // A box drawn at the picture's own size shows the picture as it is, whatever its caps.
    const bool smearedAcross = insets.getMaxX() > picture.width && box.width != picture.width;
    const bool smearedDown = insets.getMaxY() > picture.height && box.height != picture.height;
    if (given && (smearedAcross || smearedDown)) {
      faults.push_back(stretched->getSpriteFrame()->getTexture()->key());
    }
  }
  for (const auto& child : node.getChildren()) {
    for (std::string& key : stretchesPastTheirPicture(*child)) faults.push_back(std::move(key));
  }
  return faults;
}

}  // namespace testsupport
