#pragma once
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "services/models/rankarena/RankarenaSeasonAwardData.h"
#include "services/models/rankarena/RankarenaSeasonPlayerData.h"
#include "ui/views/rank/RankTableCell.h"

namespace mj {

class RankarenaRankTableCell;
using RankarenaRankTableCellPtr = std::shared_ptr<RankarenaRankTableCell>;

// One row of the arena season board: a player with the arena title and points, a ranked place nobody
// holds yet ("虚位以待" with its tier's prize), or the loading and end rows.
class RankarenaRankTableCell : public RankTableCell {
 public:
  static RankarenaRankTableCellPtr create(const pf::Size& size);
  using RankTableCell::RankTableCell;

  void resetData(int rank, const RankarenaSeasonPlayerDataPtr& row, const RankarenaSeasonAwardDataPtr& tier, bool hasMore);
  const RankarenaSeasonPlayerDataPtr& getData() const { return data_; }
  const RankarenaSeasonAwardDataPtr& getAwardData() const { return tier_; }
  const pf::LabelPtr& getPointsLabel() const { return points_; }

 protected:
  pf::NodePtr newValueNode() override;

 private:
  RankarenaSeasonPlayerDataPtr data_;
  RankarenaSeasonAwardDataPtr tier_;
  pf::SpritePtr titleIcon_;
  pf::LabelPtr points_;
};

// The points box's content of both arena rows: the arena title icon over the points.
pf::NodePtr newArenaPointsNode(pf::SpritePtr& icon, pf::LabelPtr& points, const pf::Color4B& colour);
// Shows the row's arena title, or hides the icon without one.
void showArenaTitle(pf::Sprite& icon, const RankarenaSeasonPlayerData* row);
// The value format with the points written in.
std::string arenaPoints(const std::string& format, long long value);

}  // namespace mj
