#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/arena/ArenaLevelData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"

namespace mj {

// The rules dialog's first page: one bar per level on a common axis, its height growing with the
// level's points, the level badge on top and the point range under the badge. It shows the
// levels as configured, not the player's progress.
class ArenaLevelPanel : public NodeBase {
 public:
  static constexpr float kWidth = 680;
  static constexpr float kHeight = 470;
  static constexpr float kFirstHeight = 112;
  static constexpr float kHeightPerPoint = 0.1f;
  static constexpr float kAxisY = 30;
  static constexpr float kBarWidth = 46;
  static constexpr float kBadgeScale = 0.28f;

  explicit ArenaLevelPanel(const std::vector<ArenaLevelDataPtr>& levels);

  // The translucent frame both rules pages lie on.
  static void layFrame(pf::Node& page);
  // The bar heights, cumulative from 112 by a tenth of each level's points above the first maximum.
  static std::vector<float> barHeights(const std::vector<ArenaLevelDataPtr>& levels);
  // "0~999", or "1700+" for the last level.
  static std::string rangeText(const ArenaLevelData& level, bool last);

  const std::vector<pf::NodePtr>& getBars() const { return bars_; }
  const std::vector<pf::LabelPtr>& getRangeLabels() const { return ranges_; }

 private:
  std::vector<pf::NodePtr> bars_;
  std::vector<pf::LabelPtr> ranges_;
};

}  // namespace mj
