#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/package/XingYunZhuanPanNode.h"

namespace mj {

// The lucky package tab: the lucky wheel inside the centre. The page answers the wheel's play and
// pay presses itself and hands the lucky pack's answers for its own goods on to the wheel.
class ActivityXingYunPackageLayer : public LayerBase, public ActivityTabPage, public XingYunZhuanPanTarget {
 public:
  static constexpr const char* kStatName = "幸运大礼包";
  static constexpr const char* kBuyReason = "购买-幸运大礼包";

  // {size} (821.5 × 471 when absent), {data} = {goodsData, alertInfo, rollerCellInfos, playCount, payCount}.
  explicit ActivityXingYunPackageLayer(const pf::Table& params = pf::Table::object());
  void build();

  void showLayer() override { setVisible(true); }
  void hideLayer() override { setVisible(false); }
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onXingYunZhuanPanPlayClicked(XingYunZhuanPanNode& wheel, VKButton& button) override;
  void onXingYunZhuanPanPayClicked(XingYunZhuanPanNode& wheel, VKButton& button) override;

  const std::shared_ptr<GoodsData>& getGoodsData() const { return goodsData_; }
  void setGoodsData(const std::shared_ptr<GoodsData>& goods) { goodsData_ = goods; }
  const pf::Table& getAlertInfo() const { return alertInfo_; }
  void setAlertInfo(const pf::Table& info) { alertInfo_ = info; }
  const pf::Table& getRollerCellInfos() const { return rollerCellInfos_; }
  void setRollerCellInfos(const pf::Table& cells) { rollerCellInfos_ = cells; }
  int getPlayCount() const { return playCount_; }
  void setPlayCount(int count) { playCount_ = count; }
  int getBuyCount() const { return buyCount_; }
  void setBuyCount(int count) { buyCount_ = count; }
  // None when the page was made without an offer.
  const std::shared_ptr<XingYunZhuanPanNode>& getWheel() const { return wheel_; }

 private:
  void listen(const char* event, void (ActivityXingYunPackageLayer::*handler)(const pf::Table&));
  void handleInfo(const pf::Table& data);
  void handleAwardTimes(const pf::Table& data);
  void handlePayResult(const pf::Table& data);
  void handleSpin(const pf::Table& data);
  void handlePop(const pf::Table& data);
  void handleDidCancelPay(const BusPayload& event);
  void record(const char* button);

  std::shared_ptr<GoodsData> goodsData_;
  pf::Table alertInfo_;
  pf::Table rollerCellInfos_;
  int playCount_ = 0;
  int buyCount_ = 0;
  std::shared_ptr<XingYunZhuanPanNode> wheel_;
};

}  // namespace mj
