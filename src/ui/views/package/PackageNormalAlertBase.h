#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/PackageNormalFrame.h"
#include "platform/render/Label.h"

namespace mj {

// A time-limited offer of one goods: its picture, the former and the current price, the gold it
// grants, a countdown to the offer's end and a buy button in the package frame. Each offer kind
// derives a small class that names its buy and close answers and its pay-result event; the base
// enables the buy button again when the payment of its goods is abandoned, and closes itself
// after `closeTime` seconds when the opener gives one. The countdown neither closes the dialog
// nor disables the button: the buy answer refuses a purchase past the end.
class PackageNormalAlertBase : public AlertLayerBase,
                               public FrameCloseTarget,
                               public AlertGoodsSource,
                               public AlertFieldSource {
 public:
  static constexpr float kWidth = 800;
  static constexpr float kHeight = 558;
  static constexpr float kCountDownFontSize = 17;
  static constexpr int kDefaultButtonId = 3;
  static constexpr const char* kPictureFolder = "res/image/package/";
  static constexpr const char* kExpiredText = "活动时间已过期！";
  static constexpr const char* kCountDownFormat = "活动结束剩余:";

  // Params: alertInfo (the offer row), endTimestamp (server seconds), closeTime (seconds); the goods
  // is the one the buy button buys.
  explicit PackageNormalAlertBase(const AlertViewArgs& args);

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  void setGoodsData(std::shared_ptr<const GoodsData> goods) { goods_ = std::move(goods); }
  const pf::Table& getAlertInfo() const { return alertInfo_; }
  void setAlertInfo(const pf::Table& info) { alertInfo_ = info; }
  std::int64_t getEndTimestamp() const { return endTimestamp_; }
  void setEndTimestamp(std::int64_t end) { endTimestamp_ = end; }
  const VKButtonPtr& getPackageBtn() const { return getPackageBtn_; }
  const pf::LabelPtr& getCountDownLabel() const { return countDownLabel_; }
  const PackageNormalFramePtr& getFrame() const { return frame_; }
  const RichLabelPtr& getOrginPriceLabel() const { return orginPriceLabel_; }
  const RichLabelPtr& getCurrentPriceLabel() const { return currentPriceLabel_; }
  const RichLabelPtr& getGoldLabel() const { return goldLabel_; }

  // The markup of the three figures, for the labels and for whoever checks them.
  static std::string orginPriceMarkup(double price);
  static std::string currentPriceMarkup(double price);
  static std::string goldMarkup(long long gold);
  // "活动结束剩余:" and the time left until `end`.
  static std::string getCountDownTxt(std::int64_t end);

  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }
  pf::Table getAlertField(const std::string& name) const override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  // The base buys nothing; each kind answers the tap.
  virtual void onGetPackageClicked(VKButton& button);
  // The base closes with animation.
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void handleDidCancelPay(const BusPayload& event);

  void showStartRemainTime(std::int64_t end);
  void updateRemainTime();

 protected:
  // Builds the dialog (its opener shows it); called once the dialog is owned by a shared pointer.
  void initLayout();
  // The figures and the countdown between the picture and the frame.
  virtual void addContent(pf::Node& panel);
  // Enables the buy button again on a failed order, closes on a paid one.
  void handlePayResult(const BusPayload& event);
  // Registers the pay-result handler of the kind's event.
  void listenForPayResult(const char* event);

  VKButtonPtr getPackageBtn_;

 private:
  void addFigures(pf::Node& panel);
  void addCountDown(pf::Node& panel);
  void addBuyButton(pf::Node& panel);
  void startShowRemainTime();

  std::shared_ptr<const GoodsData> goods_;
  pf::Table alertInfo_;
  pf::Table params_;
  std::int64_t endTimestamp_ = 0;
  std::int64_t startTime_ = 0;
  pf::LabelPtr countDownLabel_;
  PackageNormalFramePtr frame_;
  RichLabelPtr orginPriceLabel_;
  RichLabelPtr currentPriceLabel_;
  RichLabelPtr goldLabel_;
};

}  // namespace mj
