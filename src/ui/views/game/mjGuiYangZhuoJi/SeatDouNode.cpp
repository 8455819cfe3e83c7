/*
 * Counts a seat's kongs by kind and draws one icon-and-number row for each kind present. setDou
 * rebuilds the whole drawing from the list it is given, newDou makes a single row, and the
 * counters kept between calls decide whether the next list is drawn at all.
 */
#include "ui/views/game/mjGuiYangZhuoJi/SeatDouNode.h"

#include "rules/mahjongLogic/MjAction.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {

SeatDouNode::SeatDouNode() {
  KitAtlas::addPlist(kAtlas);  // kept by the screen's controller, as every table atlas
  innerNode_ = pf::Node::create();
  addChild(innerNode_);
}

std::string SeatDouNode::getFrameName(int kind) {
  switch (kind) {
    case 2: return "#anims_mendou_dou3.png";
    case 1: return "#anims_mendou_dou.png";
    default: return "#anims_mendou_dou2.png";
  }
}

void SeatDouNode::setDou(const PairDataArr& gangPairArr) {
  // Compares kinds drawn with kongs given. One concealed and one claimed kong make two kinds, so
  // the same list returns here; two concealed kongs make one kind, so it is drawn again. A newly
  // added kong gets through, since kinds never exceed kongs.
  if (showDouNum_ >= static_cast<int>(gangPairArr.size())) return;
  innerNode_->removeAllChildren();
  showDouArr_ = {};
  for (const auto& pair : gangPairArr) {
    const int action = pair ? pair->getAction() : 0;
    ++showDouArr_[action == MjAction::kMingGang ? 2 : action == MjAction::kAnGang ? 1 : 3];
  }
  showDouNum_ = 0;
  for (int kind = 1; kind <= 3; ++kind) showDouNum_ += showDouArr_[kind] > 0;
  if (showDouNum_ == 0) return;

  const float height = kBgHeight[showDouNum_];
  auto bg = pf::LayerColor::create(pf::Color4B{0, 0, 0, kBgOpacity}, kBgWidth, height);
  innerNode_->addChild(bg);
  setContentSize({kBgWidth, height});
  // Rows from the top: one in the middle; two at the margins; three at the margins and the middle.
  std::vector<float> rowsY;
  // With two kinds the height is 58 and the rows lie at 43 and 15; with three it is 86 and they
  // lie at 71, 43 and 15, so the spacing is 28 either way.
  if (showDouNum_ == 1) rowsY = {height / 2};
  else if (showDouNum_ == 2) rowsY = {height - kRowMargin, kRowMargin};
  else rowsY = {height - kRowMargin, height / 2, kRowMargin};
  // Advances for drawn kinds only, so an absent kind leaves no gap.
  std::size_t row = 0;
  for (int kind = 1; kind <= 3; ++kind) {
    if (showDouArr_[kind] == 0) continue;
    auto dou = newDou(kind, showDouArr_[kind]);
    dou->setAnchorPoint({0.5f, 0.5f});
    dou->setPosition(kBgWidth / 2, rowsY[row++]);
    innerNode_->addChild(dou);
  }
}

pf::NodePtr SeatDouNode::newDou(int kind, int count) {
  auto node = pf::Node::create();
  auto icon = pf::Sprite::create(getFrameName(kind));
  icon->setScale(kIconScale);
  icon->setAnchorPoint({0, 0});
  // The content size ignores the node's own scale, so the drawn size is worked out here for
  // placing the count.
  const pf::Size iconSize{icon->getContentSize().width * kIconScale, icon->getContentSize().height * kIconScale};
  node->addChild(icon);
  auto label = pf::Label::createWithSystemFont(std::to_string(count), "", kCountFontSize);
  label->setName("count");
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(iconSize.width + 2, iconSize.height / 2);
  node->addChild(label);
  node->setContentSize({iconSize.width + 2 + label->getContentSize().width, iconSize.height});
  return node;
}

void SeatDouNode::hideNode() { innerNode_->removeAllChildren(); }

void SeatDouNode::clear() {
  showDouArr_ = {};
  showDouNum_ = 0;
  innerNode_->removeAllChildren();
  setVisible(false);
}

}  // namespace mj
