/*
 * Maps a round's status to the look of its tab and keeps the last status, so that the look is
 * applied again only after a change. initLayout must run first: it builds the strip that resetData
 * and setStatus then alter.
 */
#include "ui/views/rankmatch/RankmatchRoundCell.h"

#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"

namespace mj {
namespace {

// Only a round that has not started depends on isNext. Statuses other than not started and
// matching fall through to orange.
const RankStripCell::Look& lookOf(int status, bool isNext) {
  static const RankStripCell::Look kOrange{
      {255, 255, 255, 255}, "btn_tab4_orange_normal.png", "btn_tab4_orange_on.png", "btn_tab4_tmjt2.png"};
  if (status == RankmatchRoundNotStart) return isNext ? RankStripCell::runningLook() : RankStripCell::laterLook();
  if (status == RankmatchRoundMatching) return RankStripCell::runningLook();
  return kOrange;
}

}  // namespace

RankmatchRoundCellPtr RankmatchRoundCell::create() {
  auto cell = std::make_shared<RankmatchRoundCell>();
  cell->initLayout();
  return cell;
}

void RankmatchRoundCell::initLayout() {
  initStrip(lookOf(RankmatchRoundNotStart, false));
  // Matches the look just given to initStrip, so a first resetData with a later round skips
  // applyLook.
  status_ = RankmatchRoundNotStart;
  isNext_ = false;
}

void RankmatchRoundCell::resetData(const RankmatchRoundDataPtr& round, int index, bool isNext) {
  data_ = round;
  const int status = round ? round->getStatus() : RankmatchRoundNotStart;
  showTab(round ? round->getTitle() : std::string(), index, status == RankmatchRoundEndRankAward);
  setStatus(status, isNext);
}

void RankmatchRoundCell::setStatus(int status, bool isNext) {
  if (status_ == status && isNext_ == isNext) return;
  status_ = status;
  isNext_ = isNext;
  applyLook(lookOf(status, isNext));
}

}  // namespace mj
