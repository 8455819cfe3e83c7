#include "ui/views/game/table/SeatChargeStatusNode.h"

#include "ui/uikit/KitAtlas.h"

namespace mj {

std::shared_ptr<SeatChargeStatusNode> SeatChargeStatusNode::create() {
  return NodeBase::create<SeatChargeStatusNode>();
}

namespace {

// The word's atlas is loaded before the mark builds its images.
std::string loadedWordFrame() {
  KitAtlas::addPlist("res/texture/table_sichuan.plist");
  return SeatChargeStatusNode::kWordFrame;
}

}  // namespace

SeatChargeStatusNode::SeatChargeStatusNode() : SeatLackingNode(loadedWordFrame()) {}

}  // namespace mj
