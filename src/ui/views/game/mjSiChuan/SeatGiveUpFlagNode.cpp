/*
 * Registers the Sichuan atlas, then adds the word image as a child, so hiding the node hides the
 * word.
 */
#include "ui/views/game/mjSiChuan/SeatGiveUpFlagNode.h"

#include "ui/uikit/KitAtlas.h"
#include "platform/render/Sprite.h"

namespace mj {

std::shared_ptr<SeatGiveUpFlagNode> SeatGiveUpFlagNode::create() { return NodeBase::create<SeatGiveUpFlagNode>(); }

SeatGiveUpFlagNode::SeatGiveUpFlagNode() {
  KitAtlas::addPlist("res/texture/table_sichuan.plist");
  addChild(pf::Sprite::create(kWordFrame));
}

}  // namespace mj
