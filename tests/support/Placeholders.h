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

}  // namespace testsupport
