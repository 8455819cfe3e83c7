#include "ui/views/private/CardFriendHeadNode.h"

namespace mj {

CardFriendHeadNodePtr CardFriendHeadNode::create() {
  auto head = HeadButtonNode::create<CardFriendHeadNode>();
  head->initLayout();
  return head;
}

}  // namespace mj
