/*
 * Plays a one-shot flag animation inside a holder node and remembers that it was started. The
 * loaded flag comes and goes under innerNode_, while isShowCFJ_ outlives hideFlag and is reset by
 * clear.
 */
#include "ui/views/game/mjGuiYangZhuoJi/SeatCFJFlagNode.h"

#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

std::shared_ptr<SeatCFJFlagNode> SeatCFJFlagNode::create() {
  auto node = NodeBase::create<SeatCFJFlagNode>();
  node->initLayout();
  return node;
}

void SeatCFJFlagNode::initLayout() {
  innerNode_ = pf::Node::create();
  addChild(innerNode_);
}

void SeatCFJFlagNode::showFlag() {
  hideFlag();
  flagNode_ = pf::LayoutReader::createNode(kFlagFile);
  // Set before the layout check, so a flag whose layout failed to load counts as started too.
  isShowCFJ_ = true;
  if (!flagNode_) return;  // the loader has reported the missing layout
  innerNode_->addChild(flagNode_, kFlagZ);
  if (auto timeline = pf::LayoutReader::createTimeline(kFlagFile)) {
    flagNode_->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
  }
  if (const auto image = pf::LayoutReader::findChild(*flagNode_, "Image_1")) setContentSize(image->getContentSize());
}

void SeatCFJFlagNode::hideFlag() {
  if (flagNode_) flagNode_->removeFromParent();
  flagNode_ = nullptr;
}

void SeatCFJFlagNode::clear() {
  isShowCFJ_ = false;
  hideFlag();
  // showFlag does not undo this: whoever shows the flag after a clear must also make the node
  // visible.
  setVisible(false);
}

}  // namespace mj
