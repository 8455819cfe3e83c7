/*
 * Shows and hides one sprite that is created once, hidden, in the constructor.
 */
#include "ui/views/game/table/GameReadyNode.h"

#include "ui/uikit/KitAtlas.h"
#include "platform/render/Sprite.h"

namespace mj {

std::shared_ptr<GameReadyNode> GameReadyNode::create() { return NodeBase::create<GameReadyNode>(); }

GameReadyNode::GameReadyNode() {
  KitAtlas::addPlist(kAtlas);
  auto image = pf::Sprite::create(kImage);
  image->setAnchorPoint(pf::Vec2(0, 0));
  image->setPosition(0, 0);
  image->setVisible(false);
  addChild(image, 1);
  // The size comes from the hidden image, so the node measures the same whether or not the mark is
  // showing.
  setContentSize(image->getContentSize());
  readyImage_ = image;
}

void GameReadyNode::show() { readyImage_->setVisible(true); }
void GameReadyNode::hide() { readyImage_->setVisible(false); }
void GameReadyNode::clear() { hide(); }

}  // namespace mj
