#pragma once
#include <memory>

#include "services/models/ad/AdData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class AdAlertLayer;
using AdAlertLayerPtr = std::shared_ptr<AdAlertLayer>;

// A goods advert: its picture fitted into the top and two buttons, "下次吧" and "购   买". It stays
// until a button is tapped or the dialog stack closes it: neither the back key nor an outside tap
// closes it. The buttons and the closing go to the target's AdAlertDidClicked… callbacks; a target
// without them lets the dialog hide.
class AdAlertLayer : public AlertLayerBase, public AlertGoodsSource {
 public:
  static constexpr float kImageWidth = 704;
  static constexpr float kImageHeight = 336;
  static constexpr float kWidth = 760;
  static constexpr const char* kFallbackTitle = "商品促销";
  static constexpr const char* kCancelTitle = "下次吧";
  static constexpr const char* kBuyTitle = "购   买";

  static AdAlertLayerPtr create(AdDataPtr ad);
  static void registerView();
  explicit AdAlertLayer(AdDataPtr ad);

  void cancelOnClicked();
  void confirmOnClicked();
  void close(pf::Node* sender = nullptr) override;
  bool backKeyOnClicked() override { return false; }
  void blockLayerDidClicked(BlockLayer& layer) override { (void)layer; }

  const AdDataPtr& getGoodsData() const { return ad_; }
  void setGoodsData(AdDataPtr ad) { ad_ = std::move(ad); }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<NetImage>& getImage() const { return image_; }
  const VKButtonPtr& getCancelButton() const { return cancel_; }
  const VKButtonPtr& getBuyButton() const { return buy_; }
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return ad_; }

 private:
  void initLayout();

  AdDataPtr ad_;
  AlertFrameNodePtr frameNode_;
  std::shared_ptr<NetImage> image_;
  VKButtonPtr cancel_, buy_;
};

}  // namespace mj
