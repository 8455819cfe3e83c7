#pragma once
#include <memory>

#include "services/models/package/PackageData.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/views/package/GiftPackageAlertBase.h"

namespace mj {

class PackageAlertTarget;

// The gift button's offer: the current gift package's description beside a heap of gold, its free
// gift items, and the choice to buy it or to put it off. Created with {packageData}.
class PackageAlertLayer : public GiftPackageAlertBase, public AlertGoodsSource {
 public:
  static constexpr const char* kDefaultGiftText = "还可免费获赠以下物品哦！";
  static constexpr const char* kCancelTitle = "下次吧";
  static constexpr float kDescWidth = 255;

  static std::shared_ptr<PackageAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit PackageAlertLayer(const AlertViewArgs& args);

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  void setGoodsData(const std::shared_ptr<const GoodsData>& goods) { goods_ = goods; }
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }
  const RichLabelPtr& getDescLabel() const { return descLabel_; }
  // None for a package without gift items.
  const pf::LabelPtr& getGiftLabel() const { return giftLabel_; }
  const VKButtonPtr& getCancelButton() const { return cancelButton_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }

  void cancelOnClicked();
  void confirmOnClicked();
  void close(pf::Node* sender = nullptr) override;

 private:
  void initLayout();
  PackageAlertTarget* packageComponent() const;

  std::shared_ptr<const GoodsData> goods_;
  RichLabelPtr descLabel_;
  pf::LabelPtr giftLabel_;
  VKButtonPtr cancelButton_, confirmButton_;
};

}  // namespace mj
