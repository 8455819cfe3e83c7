/*
 * Builds the total tab with its own faces in place of the strip's.
 */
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

// The base initLayout is not called, so there is no strip for a status look to be applied to;
// setStatus is overridden to do nothing for that reason.
void RankmatchRoundTotalCell::initLayout() {
  // The frame names without the leading '#' of the art table.
  addFaces(RankArt::kTotalNormal + 1, RankArt::kTotalOn + 1);
  addChild(CompatDisplay::newSprite(RankArt::kTotalTitle, pf::Vec2(kWidth / 2, kHeight / 2)), 1);
  addAwardMark();
}

}  // namespace mj
