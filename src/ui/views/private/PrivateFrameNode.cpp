#include "ui/views/private/PrivateFrameNode.h"

namespace mj {

PrivateFrameNode::PrivateFrameNode(const pf::Table& params) : FrameNode(params) { placeTitle(); }

void PrivateFrameNode::setTitle(const std::string& title) {
  FrameNode::setTitle(title);
  placeTitle();
}

void PrivateFrameNode::placeTitle() {
  // The label sits in the strip's node, whose origin is the strip's centre; laying the frame out
  // again moves the strip only, so the offset stays.
  if (const auto& label = getTitleLabel()) label->setPosition(kTitleOffset, 0);
}

}  // namespace mj
