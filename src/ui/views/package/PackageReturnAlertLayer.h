#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/Label.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/views/package/PackageReturnGoldNode.h"
#include "ui/views/package/PackageReturnRechargeNode.h"
#include "ui/views/package/PackageReturnTabMenuNode.h"

namespace mj {

// The returning player's gift ("回归豪礼"): two tabs, the daily login gold and a discounted recharge
// pack, and a countdown to the event's end, after which the recharge page refuses purchases. It
// opens on the recharge tab unless a day is claimable before today's claimed entry. Only the
// frame's close button closes it: at once, announcing the closing once.
class PackageReturnAlertLayer : public AlertLayerBase,
                                public FrameCloseTarget,
                                public PackageReturnTabMenuTarget,
                                public PackageReturnPageTarget {
 public:
  static constexpr float kWidth = 900, kHeight = 580;
  static constexpr int kGoldTab = 1, kRechargeTab = 2;

  static std::shared_ptr<PackageReturnAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit PackageReturnAlertLayer(const AlertViewArgs& args);

  static std::string getCountDownTxt(std::int64_t end);
  // The tab rows in order.
  static pf::Table tabRows();

  void tabMenuDidSelectedTab(PackageReturnTabMenuNode& menu, const pf::Table& row) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onCellClickItem(VKButton& button, ItemNode& itemNode) override;
  void showStartRemainTime(std::int64_t end);
  void updateRemainTime();
  void stopShowRemainTime();

  const std::shared_ptr<PackageReturnGoldNode>& getGoldNode() const { return goldNode_; }
  const std::shared_ptr<PackageReturnRechargeNode>& getRechargeNode() const { return rechargeNode_; }
  const NodeBase* getShownPage() const { return shown_; }
  const std::shared_ptr<PackageReturnTabMenuNode>& getTabMenu() const { return tabMenu_; }
  const pf::LabelPtr& getCountDownLabel() const { return countDown_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  void showPage(int tid);
  int openingTab() const;
  void updateHuiGui(const BusPayload& event);
  void handleGetAwardInfo(const BusPayload& event);
  void handleDidCancelPay(const BusPayload& event);

  pf::Table info_;
  std::shared_ptr<AlertFrameNode> frame_;
  pf::LabelPtr countDown_;
  std::shared_ptr<PackageReturnGoldNode> goldNode_;
  std::shared_ptr<PackageReturnRechargeNode> rechargeNode_;
  NodeBase* shown_ = nullptr;
  std::shared_ptr<PackageReturnTabMenuNode> tabMenu_;
  std::int64_t start_ = 0;
  std::int64_t end_ = 0;
  bool closed_ = false;
};

}  // namespace mj
