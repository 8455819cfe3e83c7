#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/OfferCountDownLine.h"

namespace mj {

// The five-day pack for long-registered players who never paid: its picture, the gold it gives,
// its gift items but the first, a countdown to the offer's end and a refuse and a buy button that
// report to the target (the controller refuses a purchase once the offer is up). The buy button
// waits for the payment: a cancel of its goods or a failed order brings it back, a paid order
// closes the dialog. Without a frame or close button; back key and outside taps as the row says.
class FiveDaysPackageAlertLayer : public AlertLayerBase, public AlertGoodsSource, public AlertFieldSource {
 public:
  static constexpr float kWidth = 760;
  static constexpr float kHeight = 480;
  static constexpr int kItemPlaces = 7;
  static constexpr const char* kDefaultPicture = "package_wt_frame.png";

  // None without goods or alert info.
  static std::shared_ptr<FiveDaysPackageAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit FiveDaysPackageAlertLayer(const AlertViewArgs& args);

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getReason() const { return reason_; }
  bool getPackageTimeUp() const { return countDown_.getTimeUp(); }
  const OfferCountDownLine& getCountDown() const { return countDown_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const std::vector<VKButtonPtr>& getItemButtons() const { return itemButtons_; }
  const RichLabelPtr& getGoldLabel() const { return goldLabel_; }

  void leftOnClicked(VKButton& button);
  void rightOnClicked(VKButton& button);
  void close(pf::Node* sender = nullptr) override;

  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }
  pf::Table getAlertField(const std::string& name) const override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  void addItems(pf::Node& root);
  void addButtons(pf::Node& root);
  void handleDidCancelPay(const BusPayload& event);
  void handlePayResult(const BusPayload& event);

  pf::Table alertInfo_;
  std::shared_ptr<const GoodsData> goods_;
  std::string reason_;
  bool isAutoShow_ = false;
  std::optional<std::int64_t> startEnd_;
  OfferCountDownLine countDown_;
  std::shared_ptr<NetImage> picture_;
  RichLabelPtr goldLabel_;
  std::vector<VKButtonPtr> itemButtons_;
  VKButtonPtr leftButton_;
  VKButtonPtr rightButton_;
};

}  // namespace mj
