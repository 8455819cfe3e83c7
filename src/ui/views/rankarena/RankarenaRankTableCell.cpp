/*
 * Draws the rows of the arena standings and holds the helpers for title and points that the own
 * row uses too. The list creates a cell once and then calls resetData each time the cell serves
 * another rank. Each reset therefore has to set every part that an earlier rank may have left
 * changed.
 */
#include "ui/views/rankarena/RankarenaRankTableCell.h"

#include "services/configs/ImageResConfig.h"
#include "services/models/arena/ArenaLevelData.h"
#include "ui/views/rankmatch/RankmatchRankTableCell.h"

namespace mj {
namespace {

constexpr float kIconScale = 0.38f;
constexpr float kIconRise = 12;
constexpr float kPointsDrop = 15;

}  // namespace

// Hands the icon and label back through the references so that the caller can fill them later.
// Both sit around the node's origin, the icon 12 above and the points 15 below.
pf::NodePtr newArenaPointsNode(pf::SpritePtr& icon, pf::LabelPtr& points, const pf::Color4B& colour) {
  auto node = pf::Node::create();
  icon = pf::Sprite::create();
  icon->setScale(kIconScale);
  icon->setPosition(0, kIconRise);
  node->addChild(icon);
  points = pf::Label::createWithSystemFont("", "", 18);
  points->setTextColor(colour);
  points->setPosition(0, -kPointsDrop);
  node->addChild(points);
  return node;
}

void showArenaTitle(pf::Sprite& icon, const RankarenaSeasonPlayerData* row) {
  const ArenaLevelDataPtr level = row ? row->getArenaLevelData() : nullptr;
  icon.setVisible(level != nullptr);
  if (level) icon.setSpriteFrame(level->getTitleFrame());
}

// Only the first %s is replaced, as plain text and not by printf rules. With the value 1200,
// "积分%s" gives "积分1200" and an empty format gives "1200". A format without %s is returned
// unchanged.
std::string arenaPoints(const std::string& format, long long value) {
  std::string text = format.empty() ? std::string("%s") : format;
  const auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

RankarenaRankTableCellPtr RankarenaRankTableCell::create(const pf::Size& size) {
  auto cell = std::make_shared<RankarenaRankTableCell>(pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}});
  cell->initLayout();
  return cell;
}

pf::NodePtr RankarenaRankTableCell::newValueNode() {
  return newArenaPointsNode(titleIcon_, points_, pf::Color4B(169, 63, 7, 255));
}

void RankarenaRankTableCell::resetData(int rank, const RankarenaSeasonPlayerDataPtr& row,
                                       const RankarenaSeasonAwardDataPtr& tier, bool hasMore) {
  data_ = row;
  tier_ = tier;
  // Without a player, more pages to come means the loading row, and no more pages and no tier
  // means the end row. If paging is done but the rank has a tier, it falls through and is drawn as
  // a vacant place with its prize.
  if (!row && (hasMore || !tier)) {
    showTips(hasMore ? RankmatchRankTableCell::kLoading : RankmatchRankTableCell::kEnd, !hasMore);
    return;
  }
  showContent();
  if (row) {
    parts_.fillPlayer(*row, 1, true);
    showArenaTitle(*titleIcon_, row.get());
    points_->setString(arenaPoints(getValueFormat(), row->getValue()));
  } else {
    parts_.fillVacant(RankmatchRankTableCell::getRankString(rank, 1));
    // A reused cell may still show the last player's title and points, so a vacant place clears
    // both.
    titleIcon_->setVisible(false);
    points_->setString("");
  }
  parts_.award->resetData(std::static_pointer_cast<RankAwardData>(tier));
}

}  // namespace mj
