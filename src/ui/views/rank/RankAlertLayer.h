#pragma once
#include <map>
#include <memory>
#include <optional>

#include "services/models/rank/RankData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/NetImage.h"
#include "ui/views/rank/RankTabMenuNode.h"

namespace mj {

class RankAlertLayer;
using RankAlertLayerPtr = std::shared_ptr<RankAlertLayer>;

// The leaderboard window: the tab menu on the left, the chosen tab's content on the right. Buttons
// and contents are made by the view names the tab records carry; each content is made on its tab's
// first showing and kept until the window closes. Neither the back key nor an outside tap closes it.
class RankAlertLayer : public AlertLayerBase, public RankTabMenuTarget {
 public:
  static constexpr float kBodyWidth = 1138;
  static constexpr float kTopAboveCentre = 288;
  static constexpr float kMenuWidth = 248;
  static constexpr float kMenuHeight = 460;
  static constexpr float kMenuLeft = 110;
  static constexpr float kMenuTop = 122;
  static constexpr float kContentLeft = 353;
  static constexpr float kContentTop = 66;
  static constexpr float kContentWidth = 662;
  static constexpr float kContentRise = 222;  // the content is half the screen plus this high

  // {tabId}.
  static RankAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit RankAlertLayer(const pf::Table& params);

  std::optional<int> getDefaultTabId() const { return defaultTabId_; }
  std::optional<int> getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<RankTabMenuNode>& getTabMenuNode() const { return menu_; }
  const pf::NodePtr& getCurrentContentLayer() const { return current_; }
  const std::map<int, pf::NodePtr>& getTabContentLayerDict() const { return contents_; }
  const std::shared_ptr<NetImage>& getTitleImage() const { return title_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  static pf::Size contentSize();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void modelMenuDidSelectedTab(NodeBase& menu, const RankDataPtr& tab) override;
  void switchContentLayer(const RankDataPtr& tab);
  void closeOnClicked(VKButton& button);

 private:
  void initLayout();
  void listen();
  void onAnswer(const BusPayload& msg, bool wholeView);

  std::optional<int> defaultTabId_;
  std::optional<int> selectedTabId_;
  std::shared_ptr<RankTabMenuNode> menu_;
  pf::NodePtr current_;
  std::optional<int> currentId_;
  std::map<int, pf::NodePtr> contents_;
  std::shared_ptr<NetImage> title_;
  VKButtonPtr closeButton_;
  pf::NodePtr body_;
  float top_ = 0;
};

}  // namespace mj
