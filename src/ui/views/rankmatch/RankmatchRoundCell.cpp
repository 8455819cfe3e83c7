#include "ui/views/rankmatch/RankmatchRoundCell.h"

#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"

namespace mj {
namespace {

struct Style {
  pf::Color4B text;
  const char* normal;
  const char* on;
  const char* arrow;
};

const Style& styleOf(int status, bool isNext) {
  static const Style kRed{{250, 232, 166, 255}, "btn_tab4_red_normal.png", "btn_tab4_red_on.png", "btn_tab4_tmjt.png"};
  static const Style kGreen{{255, 255, 255, 255}, "btn_tab4_green_normal.png", "btn_tab4_green_on.png", "btn_tab4_tmjt2.png"};
  static const Style kOrange{{255, 255, 255, 255}, "btn_tab4_orange_normal.png", "btn_tab4_orange_on.png", "btn_tab4_tmjt2.png"};
  if (status == RankmatchRoundNotStart) return isNext ? kGreen : kRed;
  if (status == RankmatchRoundMatching) return kGreen;
  return kOrange;
}

pf::SpritePtr face(pf::Node& cell, const char* frame, bool visible) {
  auto sprite = pf::Sprite::create();
  sprite->setSpriteFrame(frame);
  sprite->setPosition(cell.getContentSize().width / 2, cell.getContentSize().height / 2);
  sprite->setVisible(visible);
  cell.addChild(sprite, 0);
  return sprite;
}

}  // namespace

RankmatchRoundCellPtr RankmatchRoundCell::create() {
  auto cell = std::make_shared<RankmatchRoundCell>();
  cell->initLayout();
  return cell;
}

RankmatchRoundCell::RankmatchRoundCell(const pf::Table& params) : GridButtonCell(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

void RankmatchRoundCell::initLayout() {
  RankArt::load();
  const Style& red = styleOf(RankmatchRoundNotStart, false);
  normal_ = face(*this, red.normal, true);
  on_ = face(*this, red.on, false);
  selected_ = face(*this, red.on, false);
  setNormalBackground(normal_);
  setOnBackground(on_);
  setSelectedBackground(selected_);
  title_ = pf::Label::createWithSystemFont("", "", 26);
  title_->setTextColor(red.text);
  title_->setPosition(kWidth / 2, kHeight / 2);
  addChild(title_, 1);
  arrow_ = pf::Sprite::create();
  arrow_->setSpriteFrame(red.arrow);
  arrow_->setAnchorPoint(pf::Vec2(0, 0.5f));
  arrow_->setPosition(0, kHeight / 2);
  addChild(arrow_, 2);
  addAwardMark();
  status_ = RankmatchRoundNotStart;
  isNext_ = false;
}

void RankmatchRoundCell::addAwardMark() {
  awardMark_ = CompatDisplay::newSprite(RankArt::kAwardMark);
  awardMark_->setAnchorPoint(pf::Vec2(1, 1));
  awardMark_->setPosition(getContentSize().width, getContentSize().height);
  awardMark_->setVisible(false);
  addChild(awardMark_, 3);
}

void RankmatchRoundCell::resetData(const RankmatchRoundDataPtr& round, int index, bool isNext) {
  data_ = round;
  if (title_) title_->setString(round ? round->getTitle() : std::string());
  if (arrow_) arrow_->setVisible(index > 1);
  const int status = round ? round->getStatus() : RankmatchRoundNotStart;
  awardMark_->setVisible(status == RankmatchRoundEndRankAward);
  setStatus(status, isNext);
}

void RankmatchRoundCell::setStatus(int status, bool isNext) {
  if (status_ == status && isNext_ == isNext) return;
  status_ = status;
  isNext_ = isNext;
  const Style& style = styleOf(status, isNext);
  title_->setTextColor(style.text);
  normal_->setSpriteFrame(style.normal);
  on_->setSpriteFrame(style.on);
  selected_->setSpriteFrame(style.on);
  arrow_->setSpriteFrame(style.arrow);
}

}  // namespace mj
