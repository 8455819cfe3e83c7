/*
 * Adds a doubling mark beside each of the two heads to the common seat overlay. The marks are made
 * hidden during initLayout and kept by direction; each seat reload then sets their count and
 * visibility from the hands, except while a deal is running. A second map holds the same marks
 * bound to the players of the current room and is rebuilt whenever the room data changes.
 */
#include "ui/views/game/mjGuoBiao/ERSeatManagerPlayerLayer.h"

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/games/GameRoomData.h"
#include "ui/views/game/table/GameHeadNode.h"

namespace mj {

void ERSeatManagerPlayerLayer::initLayout(const Params& params) {
  SeatManagerPlayerLayer::initLayout(params);
  initDoubleNode();
}

void ERSeatManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData,
                                                 bool isDealing) {
  SeatManagerPlayerLayer::resetGameRoomData(gameRoomData, isDealing);
  const auto* list = gameRoomData ? gameRoomData->getPlayerDataArr() : nullptr;
  // Without room data or a player list the map is emptied, so no mark stays bound to a player of
  // the former room.
  doubleNodeUidMap_ = list ? bindUid(doubleNodeMap_, *list) : std::map<int, DoubleNodePtr>{};
}

void ERSeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool /*isDealing*/) {
  // The marks keep their last state through a deal and catch up at the first reload after it.
  if (getIsDealing()) return;
  // Null seat data leaves this map empty and the status unset, which makes resetDoubleNode hide
  // the marks.
  std::map<int, std::shared_ptr<SeatPlayerCardsData>> hands;
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  resetTingFlagNode(seatData, hands, status);
  resetDoubleNode(seatData, hands, status);
}

void ERSeatManagerPlayerLayer::initDoubleNode() {
  doubleRootNode_ = pf::Node::create();
  addChild(doubleRootNode_, kDoubleRootZ);
  const auto directions = getDirectionList();
  // With any other number of seats the root node stays empty, and the loops over doubleNodeMap_
  // simply do nothing.
  if (directions.size() != 2) return;
  // Called for its side effect: resetDoubleNode walks doubleNodeMap_ and creates nothing itself,
  // so the marks must be in the map before the first reload.
  for (int direction : directions) getDoubleNode(direction);
}

ERSeatManagerPlayerLayer::DoublePlace ERSeatManagerPlayerLayer::getDoubleNodeCenter(int direction) {
  static std::map<int, DoublePlace> placed;
  if (auto found = placed.find(direction); found != placed.end()) return found->second;
  const HeadNodeRect box = getHeadNodeRect(direction);
  const float middle = box.x + box.width / 2;
  const float top = box.y + box.height;
  // The stake plate reaches below the head's lower edge; a mark hung at that edge would cover the beans.
  const float plateBottom =
      box.y + box.height / 2 - (GameHeadNode::kGoldPlateBelow + GameHeadNode::kGoldPlateHeight / 2) * box.scale;
  // An anchor y of 0 puts the mark's lower edge on the point, so it grows upwards; 1 hangs it
  // below. With a box at y 100 and 120 high, the bottom seat's mark starts at 220 - 18 = 202,
  // overlapping the head by 18.
  DoublePlace place;
  switch (direction) {
    case kBottomIndex: place = {{middle, top - 18}, 1, {0.5f, 0}}; break;
    case kRightIndex: place = {{middle, top}, 0.9f, {0.5f, 0}}; break;
    case kTopIndex: place = {{middle, plateBottom - 2}, 0.85f, {0.5f, 1}}; break;
    default: place = {{middle, box.y - 20 * box.scale}, 0.9f, {0.5f, 1}}; break;
  }
  return placed[direction] = place;
}

ERSeatManagerPlayerLayer::DoubleNodePtr ERSeatManagerPlayerLayer::getDoubleNode(int direction) {
  if (auto found = doubleNodeMap_.find(direction); found != doubleNodeMap_.end()) return found->second;
  auto node = newDoubleNode(pf::Table{{"direction", direction}});
  // A failed creation is not stored, since the loops over the map use its nodes without a null
  // check; the next call tries again.
  if (!node) return nullptr;
  const DoublePlace place = getDoubleNodeCenter(direction);
  node->setVisible(false);
  node->setScale(place.scale);
  node->setAnchorPoint(place.anchor);
  node->setPosition(place.center);
  node->setAnchor(place.anchor);
  doubleRootNode_->addChild(node, kDoubleNodeZ);
  doubleNodeMap_[direction] = node;
  return node;
}

void ERSeatManagerPlayerLayer::resetDoubleNode(
    const SeatDataPtr& /*seatData*/, const std::map<int, std::shared_ptr<SeatPlayerCardsData>>& handsByDirection,
    std::optional<int> /*status*/) {
  for (const auto& [direction, node] : doubleNodeMap_) {
    const auto hand = handsByDirection.find(direction);
    // A direction without a hand counts as zero doublings, so a mark left from an earlier state is
    // hidden too. The text is written from 1 upwards; at 0 the old text stays on the hidden mark.
    const int count = hand != handsByDirection.end() && hand->second ? hand->second->getDouble() : 0;
    if (count >= 1) node->setCountTxt(count);
    node->setVisible(count >= 1);
  }
}

void ERSeatManagerPlayerLayer::hideDoubleNode() {
  for (const auto& [direction, node] : doubleNodeMap_) node->setVisible(false);
}

ERSeatManagerPlayerLayer::DoubleNodePtr ERSeatManagerPlayerLayer::newDoubleNode(const pf::Table& /*params*/) {
  return SeatDoubleNode::create();
}

}  // namespace mj
