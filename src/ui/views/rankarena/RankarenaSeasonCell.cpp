#include "ui/views/rankarena/RankarenaSeasonCell.h"

#include "services/models/rankarena/RankarenaSeasonStatusConfig.h"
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

const Style& styleOf(int status) {
  static const Style kRed{{250, 232, 166, 255}, "btn_tab4_red_normal.png", "btn_tab4_red_on.png", "btn_tab4_tmjt.png"};
  static const Style kGreen{{255, 255, 255, 255}, "btn_tab4_green_normal.png", "btn_tab4_green_on.png", "btn_tab4_tmjt2.png"};
  static const Style kBlue{{255, 255, 255, 255}, "btn_tab4_blue_normal.png", "btn_tab4_blue_on.png", "btn_tab4_tmjt2.png"};
  if (status == RankarenaSeasonNotStart) return kRed;
  if (status == RankarenaSeasonMatching) return kGreen;
  return kBlue;
}

}  // namespace

RankarenaSeasonCellPtr RankarenaSeasonCell::create() {
  auto cell = std::make_shared<RankarenaSeasonCell>();
  cell->initLayout();
  return cell;
}

RankarenaSeasonCell::RankarenaSeasonCell() : GridButtonCell(pf::Table{{"isSwallowTouches", false}}) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

void RankarenaSeasonCell::initLayout() {
  RankArt::load();
  auto face = [this](bool visible) {
    auto sprite = pf::Sprite::create();
    sprite->setPosition(kWidth / 2, kHeight / 2);
    sprite->setVisible(visible);
    addChild(sprite, 0);
    return sprite;
  };
  normal_ = face(true);
  on_ = face(false);
  selected_ = face(false);
  setNormalBackground(normal_);
  setOnBackground(on_);
  setSelectedBackground(selected_);
  title_ = pf::Label::createWithSystemFont("", "", 26);
  title_->setPosition(kWidth / 2, kHeight / 2);
  addChild(title_, 1);
  arrow_ = pf::Sprite::create();
  arrow_->setAnchorPoint(pf::Vec2(0, 0.5f));
  arrow_->setPosition(0, kHeight / 2);
  addChild(arrow_, 2);
  awardMark_ = CompatDisplay::newSprite(RankArt::kAwardMark);
  awardMark_->setAnchorPoint(pf::Vec2(1, 1));
  awardMark_->setPosition(kWidth, kHeight);
  awardMark_->setVisible(false);
  addChild(awardMark_, 3);
  applyStatus(RankarenaSeasonNotStart);
}

void RankarenaSeasonCell::resetData(const RankarenaSeasonDataPtr& season, int position) {
  data_ = season;
  title_->setString(season ? season->getName() : std::string());
  arrow_->setVisible(position > 1);
  const int status = season ? season->getStatus() : RankarenaSeasonNotStart;
  awardMark_->setVisible(status == RankarenaSeasonEndRankAward);
  if (status_ != status) applyStatus(status);
}

void RankarenaSeasonCell::applyStatus(int status) {
  status_ = status;
  const Style& style = styleOf(status);
  title_->setTextColor(style.text);
  normal_->setSpriteFrame(style.normal);
  on_->setSpriteFrame(style.on);
  selected_->setSpriteFrame(style.on);
  arrow_->setSpriteFrame(style.arrow);
}

}  // namespace mj
