/*
 * Shows a word image followed by three dots that appear in turn, over and over. The constructor
 * creates all the images hidden and keeps them in one list with the word first; show and hide work
 * on that list, and isShow_ makes repeated calls harmless.
 */
#include "ui/views/game/table/SeatLackingNode.h"

#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr float kDotX[] = {128, 145, 162};

}  // namespace

std::shared_ptr<SeatLackingNode> SeatLackingNode::create() { return NodeBase::create<SeatLackingNode>(); }

SeatLackingNode::SeatLackingNode() : SeatLackingNode("#table_word_dingquz.png") {}

SeatLackingNode::SeatLackingNode(const std::string& wordFrame) {
  // Registered before the sprites below look up their frames.
  KitAtlas::addPlist("res/texture/table_action.plist");
  setContentSize(pf::Size(kWidth, 0));
  auto word = pf::Sprite::create(wordFrame);
  word->setAnchorPoint(pf::Vec2(0, 0.5f));
  wordNodeList_.push_back(word);
  for (float x : kDotX) {
    auto dot = pf::Sprite::create("#table_word_dian.png");
    dot->setPosition(x, 0);
    wordNodeList_.push_back(dot);
  }
  for (const auto& image : wordNodeList_) {
    image->setVisible(false);
    addChild(image);
  }
}

void SeatLackingNode::show() {
  // A second call would start another endless action on each dot, and the two would fight over its
  // visibility.
  if (isShow_) return;
  isShow_ = true;
  wordNodeList_.front()->setVisible(true);
  // The dots come one by one, 0.2 s apart, and go together every 0.8 s.
  for (std::size_t i = 1; i < wordNodeList_.size(); ++i) {
    // The first dot is hidden for 0.2 s and shown for 0.6 s, the third hidden for 0.6 s and shown
    // for 0.2 s. The two delays add up to kDotCycle for each dot, which keeps the loops in step.
    const float wait = static_cast<float>(i) * kDotStep;
    wordNodeList_[i]->runAction(pf::RepeatForever::create(
        pf::Sequence::create({pf::Hide::create(), pf::DelayTime::create(wait), pf::Show::create(),
                              pf::DelayTime::create(kDotCycle - wait)})));
  }
}

void SeatLackingNode::hide() {
  if (!isShow_) return;
  isShow_ = false;
  for (const auto& image : wordNodeList_) {
    // The actions stop first, since a cycle left running would show its dot again.
    image->stopAllActions();
    image->setVisible(false);
  }
}

}  // namespace mj
