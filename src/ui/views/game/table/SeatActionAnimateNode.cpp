/*
 * Plays named word animations centred on a node that refuses to be hidden.
 */
#include "ui/views/game/table/SeatActionAnimateNode.h"

#include "services/utils/Log.h"
#include "ui/views/game/seat/SeatAnimBase.h"

namespace mj {

std::shared_ptr<SeatActionAnimateNode> SeatActionAnimateNode::create() {
  auto node = NodeBase::create<SeatActionAnimateNode>();
  node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return node;
}

bool SeatActionAnimateNode::playAnimWithCCS(const std::string& name, std::function<void()> done) {
  auto word = SeatAnimBase::createWithFile(kAnimFolder + name + ".csb", std::move(done));
  if (!word) return false;
  // The centre is taken from the content size at this moment; resizing the node later does not
  // move a word already playing.
  word->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(word);
  return true;
}

void SeatActionAnimateNode::setVisible(bool visible) {
  if (!visible) {
    printInfo("SeatActionAnimateNode:setVisible(false) is ignored");
    return;
  }
  NodeBase::setVisible(true);
}

}  // namespace mj
