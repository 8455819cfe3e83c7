/*
 * Makes a tile from its button and hint, with build() run once the tile is owned, and passes a tap
 * on if the target is a RoomSpriteTarget.
 */
#include "ui/views/private/SearchSpriteNode.h"

namespace mj {

SearchSpriteNodePtr SearchSpriteNode::create() {
  auto tile = std::make_shared<SearchSpriteNode>();
  tile->build();
  return tile;
}

SearchSpriteNode::SearchSpriteNode() { setName(kName); }

std::string SearchSpriteNode::getSpriteName() const { return "#private_hall_search.png"; }

void SearchSpriteNode::build() {
  getAddButton();
  createLable(kHint);
}

void SearchSpriteNode::reportClick() {
  auto target = getTarget();
  if (auto* tiles = dynamic_cast<RoomSpriteTarget*>(target.get())) tiles->searchDidClickedAdd(*this);
}

}  // namespace mj
