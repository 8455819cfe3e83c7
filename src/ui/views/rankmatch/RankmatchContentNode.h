/*
 * Declares a node that is the target of its own child views: the round strip, the countdown, the
 * own row and the list report taps to it through the interfaces it implements. An owner creates it
 * through a shared_ptr, calls initLayout once, sets itself as target and then calls resetData for
 * each model to show. The two button handlers for signing up and entering are shared by the
 * countdown and the own row.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "services/models/rankmatch/RankmatchModelData.h"
#include "services/models/rankmatch/RankmatchRoundData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/rank/RankTabViews.h"
#include "ui/views/rankmatch/RankmatchRankSelfNode.h"
#include "ui/views/rankmatch/RankmatchRankTableView.h"
#include "ui/views/rankmatch/RankmatchRoundMenuNode.h"
#include "ui/views/rankmatch/RankmatchWaitStartNode.h"

namespace mj {

// The view of one ranked-match model: the round strip with the total board, the description and the
// rules button, the chosen round's standings, and under them the countdown to its start or the own
// row. Taps turn into calls on the manager, the running screen and the dialog and toast layers;
// the manager's answers and each round's end reload it. It keeps only the model and the chosen round.
class RankmatchContentNode : public NodeBase,
                             public RankContentView,
                             public RankmatchRoundMenuTarget,
                             public RankmatchWaitStartTarget,
                             public RankmatchRankSelfNodeTarget,
                             public RankTableViewTarget {
 public:
  // Both heights are also written as plain numbers in the sum that sizes the list in the .cpp
  // file.
  static constexpr float kStripHeight = 80;
  static constexpr float kBottomHeight = 84;
  static constexpr const char* kVacantToast = "虚位以待";

  // {size}.
  explicit RankmatchContentNode(const pf::Table& params = pf::Table::object());
  void initLayout();

  // The entry for owners that know just the base type. Data that is not a RankmatchModelData
  // becomes null and is handled as no model.
  void resetData(const RankDataPtr& tab) override;
  void resetData(const RankmatchModelDataPtr& model);
  // Redraws one round of the current model and does nothing without a model. Null hides the
  // standings and the bottom strip.
  void reloadRankView(const RankmatchRoundDataPtr& round);

  const RankmatchModelDataPtr& getData() const { return data_; }
  const RankmatchRoundDataPtr& getRoundData() const { return round_; }
  const std::shared_ptr<RankmatchRoundMenuNode>& getRoundMenu() const { return menu_; }
  const std::shared_ptr<RankmatchWaitStartNode>& getWaitStartNode() const { return waitStart_; }
  const std::shared_ptr<RankmatchRankSelfNode>& getSelfNode() const { return self_; }
  const std::shared_ptr<RankmatchRankTableView>& getRankList() const { return list_; }
  const pf::LabelPtr& getDescLabel() const { return desc_; }
  const VKButtonPtr& getRuleButton() const { return rule_; }
  // One timer node for each round that had not ended at the last resetData, keyed by round id.
  const std::map<int, pf::NodePtr>& getRoundTimers() const { return timers_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void roundMenuDidSelectedTab(RankmatchRoundMenuNode& menu, const RankmatchRoundDataPtr& round) override;
  void rankmatchWaitStartNodeClickedSignup(RankmatchWaitStartNode& node) override;
  void rankmatchWaitStartNodeClickedEnter(RankmatchWaitStartNode& node) override;
  void rankmatchWaitStartNodeFinishedShowRemainTime(RankmatchWaitStartNode& node) override;
  void rankmatchRankSelfNodeClickedAward(RankmatchRankSelfNode& row, VKButton& button) override;
  void rankmatchRankSelfNodeClickedSignup(RankmatchRankSelfNode& row, VKButton& button) override;
  void rankmatchRankSelfNodeClickedEnter(RankmatchRankSelfNode& row, VKButton& button) override;
  void rankTableViewClickedCell(RankTableView& list, RankTableCell& cell) override;
  void rankTableViewClickedAward(RankTableView& list, RankTableCell& cell, VKButton& button) override;

  // Both handlers need a model and a round; without them they report the tap with 0 and stop.
  void rankmatchContentNodeClickedSignup();
  void rankmatchContentNodeClickedEnter();
  void ruleOnClicked(VKButton* button);
  // Run by a round's timer. It rebuilds the view even if another round is on show, because the
  // strip and the default choice depend on the rounds' states.
  void roundTimeup(const RankmatchRoundDataPtr& round);

 private:
  void listen();
  void onAnswer(const BusPayload& msg, bool wholeModel);
  // The rounds may be null. The result is null when there is neither a round to pick nor a total.
  RankmatchRoundDataPtr chooseRound(const std::vector<RankmatchRoundDataPtr>* rounds, const RankmatchRoundDataPtr& total) const;
  void updateTimer(const std::vector<RankmatchRoundDataPtr>* rounds);
  void sendOpenStatistics(const RankmatchRoundDataPtr& round, bool running, bool next, bool signedUp);
  void showAwardPopup(const RankmatchRankConfigDataPtr& tier, VKButton& icon, const char* note);
  static void report(const std::string& label);
  static void toast(const std::string& text);
  int infoId() const;

  // Null until the first resetData, and again after one with null.
  RankmatchModelDataPtr data_;
  // The round on show, which may be the total board. It is kept across reloads so that chooseRound
  // can find it again by id.
  RankmatchRoundDataPtr round_;
  pf::LabelPtr desc_;
  VKButtonPtr rule_;
  std::shared_ptr<RankmatchRoundMenuNode> menu_;
  std::shared_ptr<RankmatchWaitStartNode> waitStart_;
  std::shared_ptr<RankmatchRankSelfNode> self_;
  std::shared_ptr<RankmatchRankTableView> list_;
  // These nodes are children of this one as well, so clearing the map alone would not stop them;
  // updateTimer also removes them from their parent.
  std::map<int, pf::NodePtr> timers_;
  // Set with the first round drawn and never reset, so switching models does not report another
  // opening.
  bool openSent_ = false;
};

}  // namespace mj
