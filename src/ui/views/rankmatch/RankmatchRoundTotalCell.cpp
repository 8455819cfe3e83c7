#include "ui/views/rankmatch/RankmatchRoundTotalCell.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"

namespace mj {

std::shared_ptr<RankmatchRoundTotalCell> RankmatchRoundTotalCell::create() {
  auto cell = std::make_shared<RankmatchRoundTotalCell>();
  cell->initLayout();
  return cell;
}

RankmatchRoundTotalCell::RankmatchRoundTotalCell() : RankmatchRoundCell(pf::Table{{"isSwallowTouches", true}}) {
  setContentSize(pf::Size(kWidth, kHeight));
}

void RankmatchRoundTotalCell::initLayout() {
  RankArt::load();
  auto face = [this](const char* frame, bool visible) {
    auto sprite = pf::Sprite::create();
    sprite->setSpriteFrame(frame + 1);
    sprite->setPosition(kWidth / 2, kHeight / 2);
    sprite->setVisible(visible);
    addChild(sprite, 0);
    return sprite;
  };
  normal_ = face(RankArt::kTotalNormal, true);
  on_ = face(RankArt::kTotalOn, false);
  selected_ = face(RankArt::kTotalOn, false);
  setNormalBackground(normal_);
  setOnBackground(on_);
  setSelectedBackground(selected_);
  addChild(CompatDisplay::newSprite(RankArt::kTotalTitle, pf::Vec2(kWidth / 2, kHeight / 2)), 1);
  addAwardMark();
}

}  // namespace mj
