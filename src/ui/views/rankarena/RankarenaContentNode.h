#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "services/models/rankarena/RankarenaSeasonData.h"
#include "services/models/rankarena/RankarenaTabData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/rank/RankTabViews.h"
#include "ui/views/rank/RankTableView.h"
#include "ui/views/rankarena/RankarenaRankSelfNode.h"
#include "ui/views/rankarena/RankarenaRankTableView.h"
#include "ui/views/rankarena/RankarenaSeasonMenuNode.h"
#include "ui/views/rankarena/RankarenaWaitStartNode.h"

namespace mj {

// The arena season board's page in the leaderboard window: the season strip, the description and the
// rules button, and either the countdown to the season's start or the standings over the own row.
// Every reset returns to the current season; leaving a season clears its rows, so it pages from rank 1
// when shown again.
class RankarenaContentNode : public NodeBase,
                             public RankContentView,
                             public RankarenaSeasonMenuTarget,
                             public RankarenaWaitStartTarget,
                             public RankSelfNodeTarget,
                             public RankarenaRankSelfNodeTarget,
                             public RankTableViewTarget {
 public:
  static constexpr float kStripHeight = 80;
  static constexpr float kSelfHeight = 84;

  // {size}.
  explicit RankarenaContentNode(const pf::Table& params = pf::Table::object());
  void initLayout();

  void resetData(const RankDataPtr& tab) override;
  void showSeason(const RankarenaSeasonDataPtr& season);

  const RankarenaTabDataPtr& getData() const { return data_; }
  const RankarenaSeasonDataPtr& getSeasonData() const { return season_; }
  const std::shared_ptr<RankarenaSeasonMenuNode>& getSeasonMenu() const { return menu_; }
  const std::shared_ptr<RankarenaWaitStartNode>& getWaitStartNode() const { return waitStart_; }
  const std::shared_ptr<RankarenaRankTableView>& getRankList() const { return list_; }
  const std::shared_ptr<RankarenaRankSelfNode>& getSelfNode() const { return self_; }
  const pf::LabelPtr& getDescLabel() const { return desc_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void seasonMenuDidSelectedTab(RankarenaSeasonMenuNode& menu, const RankarenaSeasonDataPtr& season) override;
  void rankmatchWaitStartNodeFinishedShowRemainTime(RankarenaWaitStartNode& node) override;
  void rankRankSelfNodeClickedAward(RankSelfNode& row, VKButton& button) override;
  void rankarenaRankSelfNodeClickedEnter(RankarenaRankSelfNode& row, VKButton& button) override;
  void rankTableViewClickedCell(RankTableView& list, RankTableCell& cell) override;
  void rankTableViewClickedAward(RankTableView& list, RankTableCell& cell, VKButton& button) override;
  void ruleOnClicked();

 private:
  void showAward(const RankarenaSeasonAwardDataPtr& tier, VKButton& icon);

  RankarenaTabDataPtr data_;
  RankarenaSeasonDataPtr season_;
  pf::LabelPtr desc_;
  VKButtonPtr rule_;
  std::shared_ptr<RankarenaSeasonMenuNode> menu_;
  std::shared_ptr<RankarenaWaitStartNode> waitStart_;
  std::shared_ptr<RankarenaRankTableView> list_;
  std::shared_ptr<RankarenaRankSelfNode> self_;
};

}  // namespace mj
