#pragma once
#include <memory>

#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/views/package/XingYunPackageFrameNode.h"
#include "ui/views/package/XingYunZhuanPanNode.h"

namespace mj {

// The lucky-wheel pack: a framed lucky wheel through which the player buys the pack and spends
// its spins. The wheel's presses go to the controller's package answers; the wheel is reloaded
// from the answers and pushes the package manager announces (info for its goods only, spins left,
// pay results, spin and pop-award answers; failing codes are ignored).
class XingYunPackageAlertLayer : public AlertLayerBase,
                                 public AlertGoodsSource,
                                 public FrameCloseTarget,
                                 public XingYunZhuanPanTarget {
 public:
  static constexpr float kWidth = 696, kHeight = 544;

  static std::shared_ptr<XingYunPackageAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit XingYunPackageAlertLayer(const AlertViewArgs& args);

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const pf::Table& getAlertInfo() const { return alertInfo_; }
  const pf::Table& getRollerCellInfos() const { return cells_; }
  int getPlayCount() const { return playCount_; }
  void setPlayCount(int count) { playCount_ = count; }
  int getBuyCount() const { return buyCount_; }
  void setBuyCount(int count) { buyCount_ = count; }
  const std::shared_ptr<XingYunZhuanPanNode>& getWheel() const { return wheel_; }
  const std::shared_ptr<XingYunPackageFrameNode>& getFrame() const { return frame_; }

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onXingYunZhuanPanPlayClicked(XingYunZhuanPanNode& wheel, VKButton& button) override;
  void onXingYunZhuanPanPayClicked(XingYunZhuanPanNode& wheel, VKButton& button) override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // A spin's answer, in the form of the bus event: on 200 the spins left become `times` and the
  // wheel rolls to the cell `awardId`, showing `awardData`.
  void handleXingYunPackageGetAward(const pf::Table& data);

 private:
  void initLayout();
  void listen(const char* event, void (XingYunPackageAlertLayer::*handler)(const pf::Table&));
  void handleInfo(const pf::Table& data);
  void handleAwardTimes(const pf::Table& data);
  void handlePayResult(const pf::Table& data);
  void handlePop(const pf::Table& data);
  void handleDidCancelPay(const BusPayload& event);

  std::shared_ptr<const GoodsData> goods_;
  pf::Table alertInfo_;
  pf::Table cells_;
  int playCount_ = 0;
  int buyCount_ = 0;
  std::shared_ptr<XingYunZhuanPanNode> wheel_;
  std::shared_ptr<XingYunPackageFrameNode> frame_;
};

}  // namespace mj
