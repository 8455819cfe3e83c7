#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"

namespace mj {

// The win-rate panel beside a level badge: "击败全国" over the share of players beaten, and above it,
// for a ranked player only, the national rank in digit images (第 N 名).
class ArenaLevelWinrateNode : public NodeBase {
 public:
  static constexpr float kWidth = 180;
  static constexpr float kHeight = 150;
  static constexpr float kRateTopY = 110;
  static constexpr float kRateLowY = 50;
  static constexpr float kRankY = 120;
  static constexpr const char* kRateFormat = "<div fontcolor=#ffee06 fontsize=20 >%.1f%%</div>的玩家";
  static constexpr const char* kRankAtlas = "texture/jiesuan_num_yellow.plist";

  ArenaLevelWinrateNode();

  // {rank, winrate}, both 0 when absent; none changes nothing.
  void reloadView(const pf::Table& info);
  void setRankLabelFont(long long rank);
  // "85.3%的玩家" from 85.26, as the rate label's markup.
  static std::string rateText(double winrate);

  const pf::NodePtr& getRateBlock() const { return rateBlock_; }
  const RichLabelPtr& getRateLabel() const { return rateLabel_; }
  const pf::NodePtr& getRankBlock() const { return rankBlock_; }
  const RichLabelPtr& getRankLabel() const { return rankLabel_; }

 private:
  pf::NodePtr rateBlock_;
  RichLabelPtr rateLabel_;
  pf::NodePtr rankBlock_;
  RichLabelPtr rankLabel_;
};

using ArenaLevelWinrateNodePtr = std::shared_ptr<ArenaLevelWinrateNode>;

}  // namespace mj
