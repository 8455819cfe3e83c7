/*
 * Draws the whole mark as one rich label: the markup joins a word image, the digit images of the
 * count and a closing word image, so a new count replaces the full string.
 */
#include "ui/views/game/mjGuoBiao/SeatDoubleNode.h"

#include "services/utils/NumberFunctions.h"

namespace mj {

std::shared_ptr<SeatDoubleNode> SeatDoubleNode::create() { return NodeBase::create<SeatDoubleNode>(); }

SeatDoubleNode::SeatDoubleNode() {
  label_ = RichLabel::create();
  addChild(label_);
}

void SeatDoubleNode::setAnchor(const pf::Vec2& anchor) { label_->setAnchorPoint(anchor); }

std::string SeatDoubleNode::countMarkup(int count) {
  return "<img src='#table_word_jiabei.png' />" + richWithNumer(count, kDigitPrefix) +
         "<img src='#table_word_ci.png' />";
}

void SeatDoubleNode::setCountTxt(int count) { label_->setString(countMarkup(count)); }

}  // namespace mj
