#pragma once
#include <vector>
#include <map>
#include <memory>
#include <optional>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"
#include "ui/views/hongbao/HongBaoPanelBase.h"
#include "ui/views/hongbao/XinShouHongBaoTabMenuNode.h"

namespace mj {

class XinShouHongBaoAlertLayer;
using XinShouHongBaoAlertLayerPtr = std::shared_ptr<XinShouHongBaoAlertLayer>;

// The red-envelope dialog: the tab column, one panel per tab (all built at once and kept, so the
// withdraw tab's ticker runs whichever tab is shown) and the balance strip below the panel. It opens
// on the tab asked for, else on the tab the player most likely wants: today's envelope, a rebate
// pack still on sale, or the withdrawal.
class XinShouHongBaoAlertLayer : public AlertLayerBase, public FrameCloseTarget, public XinShouHongBaoTabMenuTarget {
 public:
  static constexpr float kWidth = 953;
  static constexpr float kHeight = 564;
  static constexpr long long kLuckyTab = 1;
  static constexpr long long kRebateTab = 2;
  static constexpr long long kWithdrawTab = 3;
  static constexpr const char* kGuestNoticeKey = "guestGetFristDayHongBaoSign";
  static constexpr const char* kSwitchRebateEvent = "switchFanLiHongBaoTab";

  // {tid}.
  static XinShouHongBaoAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit XinShouHongBaoAlertLayer(const pf::Table& params);

  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void tabMenuDidSelectedTab(XinShouHongBaoTabMenuNode& menu, const pf::Table& row) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  std::optional<long long> getDefaultTid() const { return defaultTid_; }
  const HongBaoPanelPtr& getCurrPanel() const { return currPanel_; }
  HongBaoPanelPtr panelOf(long long tid) const;
  const std::shared_ptr<XinShouHongBaoTabMenuNode>& getTabMenu() const { return tabMenu_; }
  const HongBaoInfoNodePtr& getInfoNode() const { return infoNode_; }

 private:
  void initLayout();
  void addPanels(pf::Node& root, const std::vector<pf::Table>& rows);
  HongBaoPanelPtr makePanel(long long tid);
  void showGuestNotice();

  std::optional<long long> defaultTid_;
  std::map<long long, HongBaoPanelPtr> panels_;
  HongBaoPanelPtr currPanel_;
  AlertFrameNodePtr frame_;
  std::shared_ptr<XinShouHongBaoTabMenuNode> tabMenu_;
  HongBaoInfoNodePtr infoNode_;
};

}  // namespace mj
