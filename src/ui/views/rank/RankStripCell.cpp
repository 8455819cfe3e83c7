/*
 * Builds a strip tab from overlaid faces, a title, an arrow and a prize mark, then switches its
 * state on those same pieces. initStrip takes the starting look and must run before applyLook,
 * which uses the title, arrow and faces unchecked. showTab checks the pieces it touches, so it
 * also works on a cell that only called addAwardMark.
 */
#include "ui/views/rank/RankStripCell.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"

namespace mj {

const RankStripCell::Look& RankStripCell::laterLook() {
  static const Look look{{250, 232, 166, 255}, "btn_tab4_red_normal.png", "btn_tab4_red_on.png", "btn_tab4_tmjt.png"};
  return look;
}

const RankStripCell::Look& RankStripCell::runningLook() {
  static const Look look{{255, 255, 255, 255}, "btn_tab4_green_normal.png", "btn_tab4_green_on.png", "btn_tab4_tmjt2.png"};
  return look;
}

RankStripCell::RankStripCell(const pf::Table& params) : GridButtonCell(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

void RankStripCell::initStrip(const Look& look) {
  addFaces(look.normal, look.on);
  title_ = pf::Label::createWithSystemFont("", "", 26);
  title_->setTextColor(look.text);
  title_->setPosition(kWidth / 2, kHeight / 2);
  addChild(title_, 1);
  arrow_ = pf::Sprite::create();
  arrow_->setSpriteFrame(look.arrow);
  arrow_->setAnchorPoint(pf::Vec2(0, 0.5f));
  arrow_->setPosition(0, kHeight / 2);
  addChild(arrow_, 2);
  addAwardMark();
}

// The faces are centred by the content size at the time of the call, so a cell with another size
// must set it first.
void RankStripCell::addFaces(const std::string& normal, const std::string& on) {
  RankArt::load();
  auto face = [this](const std::string& frame, bool visible) {
    auto sprite = pf::Sprite::create();
    sprite->setSpriteFrame(frame);
    sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    sprite->setVisible(visible);
    addChild(sprite, 0);
    return sprite;
  };
  normal_ = face(normal, true);
  on_ = face(on, false);
  // Selected and pressed share a frame but are separate sprites, because the button is given one
  // node for each role.
  selected_ = face(on, false);
  setNormalBackground(normal_);
  setOnBackground(on_);
  setSelectedBackground(selected_);
}

void RankStripCell::addAwardMark() {
  awardMark_ = CompatDisplay::newSprite(RankArt::kAwardMark);
  awardMark_->setAnchorPoint(pf::Vec2(1, 1));
  awardMark_->setPosition(getContentSize().width, getContentSize().height);
  awardMark_->setVisible(false);
  addChild(awardMark_, 3);
}

void RankStripCell::showTab(const std::string& title, int position, bool awarded) {
  if (title_) title_->setString(title);
  // Positions count from 1: tab 1 has nothing before it and hides the arrow, tab 2 shows it.
  if (arrow_) arrow_->setVisible(position > 1);
  if (awardMark_) awardMark_->setVisible(awarded);
}

void RankStripCell::applyLook(const Look& look) {
  title_->setTextColor(look.text);
  normal_->setSpriteFrame(look.normal);
  on_->setSpriteFrame(look.on);
  selected_->setSpriteFrame(look.on);
  arrow_->setSpriteFrame(look.arrow);
}

}  // namespace mj
