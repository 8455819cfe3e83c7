#pragma once
#include <memory>

#include "ui/views/package/PackageNormalAlertBase.h"

namespace mj {

class PackageAlertTarget;

// The single-goods offers by kind. The carnival and the limited offer count down to their end (the
// buy answer refuses a purchase past it) and their frame close tells the storage-box guide
// (`EVENT_PACKAGE_ALERT_CLOSED` with the kind) before the dialog goes. The luck-change offer shows
// its price, the gold it grants and the gold the player lost instead of a countdown, and its frame
// close only asks its answer, which opens a second confirmation: the dialog stays until that
// confirmation's left button closes it. A paid order of the kind closes every open dialog of that
// kind: the pay result names no goods.
class SingleGoodsOfferAlertLayer : public PackageNormalAlertBase {
 public:
  using BuyAnswer = void (PackageAlertTarget::*)(AlertLayerBase&, VKButton*);

  struct Kind {
    const char* viewName;
    int alertId;
    int packageId;
    const char* payResultEvent;
    BuyAnswer buy;
    BuyAnswer close;
    bool countsDown;  // else the luck-change content, and the close waits for the confirmation
  };
  static const Kind kKuangHuan;
  static const Kind kXianLiang;
  static const Kind kZhuanYun;

  static std::shared_ptr<SingleGoodsOfferAlertLayer> create(const Kind& kind, const AlertViewArgs& args);
  // Registers both kinds' view names.
  static void registerViews();
  SingleGoodsOfferAlertLayer(const Kind& kind, const AlertViewArgs& args);

  const Kind& getKind() const { return kind_; }
  // The luck-change figures: the price, the gold granted and the gold lost.
  const RichLabelPtr& getGrantedGoldLabel() const { return grantedGoldLabel_; }
  const RichLabelPtr& getAddGoldLabel() const { return addGoldLabel_; }
  long long getAddGold() const { return addGold_; }
  static std::string luckChangePriceMarkup(double price);
  static std::string luckChangeGoldMarkup(long long gold);

  void onEnterTransitionFinish() override;
  void onGetPackageClicked(VKButton& button) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 protected:
  void addContent(pf::Node& panel) override;

 private:
  PackageAlertTarget* packageComponent() const;

  const Kind& kind_;
  long long addGold_ = 0;
  RichLabelPtr grantedGoldLabel_;
  RichLabelPtr addGoldLabel_;
};

}  // namespace mj
