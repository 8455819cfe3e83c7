/*
 * Draws one season tab on top of the common strip cell. The season's status picks the look, and
 * the look is applied again only when the status differs from the one last drawn.
 */
#include "ui/views/rankarena/RankarenaSeasonCell.h"

#include "services/models/rankarena/RankarenaSeasonStatusConfig.h"

namespace mj {
namespace {

// Any status other than not started or matching gets the blue look. It is static because the
// function returns a reference to it.
const RankStripCell::Look& lookOf(int status) {
  static const RankStripCell::Look kBlue{
      {255, 255, 255, 255}, "btn_tab4_blue_normal.png", "btn_tab4_blue_on.png", "btn_tab4_tmjt2.png"};
  if (status == RankarenaSeasonNotStart) return RankStripCell::laterLook();
  if (status == RankarenaSeasonMatching) return RankStripCell::runningLook();
  return kBlue;
}

}  // namespace

RankarenaSeasonCellPtr RankarenaSeasonCell::create() {
  auto cell = std::make_shared<RankarenaSeasonCell>();
  cell->initLayout();
  return cell;
}

void RankarenaSeasonCell::initLayout() {
  initStrip(lookOf(RankarenaSeasonNotStart));
  // Records the look just drawn, so a first reset with a season that has not started skips a
  // second pass.
  status_ = RankarenaSeasonNotStart;
}

void RankarenaSeasonCell::resetData(const RankarenaSeasonDataPtr& season, int position) {
  data_ = season;
  // A null season is drawn as a tab with no name in the not-started look.
  const int status = season ? season->getStatus() : RankarenaSeasonNotStart;
  showTab(season ? season->getName() : std::string(), position, status == RankarenaSeasonEndRankAward);
  if (status_ != status) applyStatus(status);
}

void RankarenaSeasonCell::applyStatus(int status) {
  status_ = status;
  applyLook(lookOf(status));
}

}  // namespace mj
