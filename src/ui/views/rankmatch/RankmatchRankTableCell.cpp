/*
 * Fills one reusable row of the standings and builds the coin-and-score node that the own row uses
 * too. resetData picks between a player, a vacant prize place and a tip line, and rewrites the
 * parts it shows because a cell may have held another place before.
 */
#include "ui/views/rankmatch/RankmatchRankTableCell.h"

#include "services/models/rank/RankPlayerData.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"

namespace mj {

pf::NodePtr newRankmatchScoreNode(pf::LabelPtr& score, const pf::Color4B& colour) {
  auto node = pf::Node::create();
  auto coin = CompatDisplay::newSprite(RankArt::kScoreIcon);
  coin->setPosition(-36, 0);
  node->addChild(coin);
  // The caller's pointer is replaced with the new label, which is how the rows can set the score
  // later.
  score = newRowLabel("", 30);
  score->setTextColor(colour);
  score->setPosition(14, 0);
  node->addChild(score);
  return node;
}

RankmatchRankTableCellPtr RankmatchRankTableCell::create(const pf::Size& size) {
  auto cell = std::make_shared<RankmatchRankTableCell>(pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}});
  cell->initLayout();
  return cell;
}

void RankmatchRankTableCell::initLayout() { RankTableCell::initLayout(); }

pf::NodePtr RankmatchRankTableCell::newValueNode() { return newRankmatchScoreNode(score_, pf::Color4B(150, 70, 10, 255)); }

std::string RankmatchRankTableCell::getRankString(int rank, float scale) {
  RankPlayerData probe;
  probe.setRank(rank);
  return probe.getRankString(scale);
}

void RankmatchRankTableCell::resetData(int rank, const RankmatchRankDataPtr& row, const RankmatchRankConfigDataPtr& tier,
                                       bool hasMore) {
  rank_ = rank;
  data_ = row;
  tier_ = tier;
  // A row is shown whenever there is one. Without it, hasMore gives the loading tip even if the
  // tier has a prize; with no more to load, a tier with detail item data gives a vacant place, and
  // otherwise the end tip.
  if ((!row && (!tier || !tier->getDetailItemData())) || (!row && hasMore)) {
    showTips(hasMore ? kLoading : kEnd, !hasMore);
    return;
  }
  showContent();
  if (row) {
    parts_.fillPlayer(*row, 1, true);
    score_->setString(std::to_string(row->getValue()));
  } else {
    parts_.fillVacant(getRankString(rank, 1));
    score_->setString("");
  }
  // The tier can still be null here for a held place, as only vacant places are checked for it.
  parts_.award->resetData(tier);
}

}  // namespace mj
