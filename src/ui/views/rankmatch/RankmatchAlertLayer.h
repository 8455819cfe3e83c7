#pragma once
#include <memory>
#include <optional>

#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/NetImage.h"
#include "ui/views/rank/RankTabMenuNode.h"
#include "ui/views/rankmatch/RankmatchContentNode.h"

namespace mj {

class RankmatchAlertLayer;
using RankmatchAlertLayerPtr = std::shared_ptr<RankmatchAlertLayer>;

// The model menu of the ranked-match window: the leaderboard's tab column, listing the models with
// their model tab buttons.
using RankmatchModelMenuNode = RankTabMenuNode;

// The ranked matches alone: the models on the left, the chosen model's content on the right, one
// content view for every model. Its rules show by themselves once per tournament. Neither the back
// key nor an outside tap closes it; closed at a table, it asks for the profile again.
class RankmatchAlertLayer : public AlertLayerBase, public RankTabMenuTarget {
 public:
  static constexpr float kTopBelowDesign = 32;

  // {tabId}.
  static RankmatchAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit RankmatchAlertLayer(const pf::Table& params);

  std::optional<int> getDefaultTabId() const { return defaultTabId_; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<RankmatchModelMenuNode>& getMenuNode() const { return menu_; }
  const std::shared_ptr<RankmatchContentNode>& getContentNode() const { return content_; }
  const VKButtonPtr& getRuleButton() const { return rule_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void modelMenuDidSelectedTab(NodeBase& menu, const RankDataPtr& tab) override;
  void closeOnClicked(VKButton* sender);
  void ruleOnClicked(VKButton* sender);

 private:
  void initLayout();
  void listen();
  void onAnswer(const BusPayload& msg, bool wholeView);

  std::optional<int> defaultTabId_;
  std::optional<int> selectedTabId_;
  std::shared_ptr<RankmatchModelMenuNode> menu_;
  std::shared_ptr<RankmatchContentNode> content_;
  VKButtonPtr rule_;
  VKButtonPtr closeButton_;
};

}  // namespace mj
