#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/package/PackageData.h"
#include "services/models/package/SpecialPackageData.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/activity/GiftItemCell.h"

namespace mj {

// The recharge pack page's flash-sale form: beside the package at full price (left button, only
// when SMS is the package's recommended pay) it sells the flash-sale goods with a pay type chosen
// once at build time. Every order result keeps both buttons on only while the package is offered.
class ActivitySpecialPackageLayer : public LayerBase, public ActivityTabPage {
 public:
  static constexpr const char* kFullPriceReason = "原价购买";
  static constexpr const char* kFlashSaleReason = "秒杀礼包";

  // {size} (821.5 × 471 when absent; the content scales with the width), {data} = the record.
  explicit ActivitySpecialPackageLayer(const pf::Table& params = pf::Table::object());
  void build();

  void showLayer() override;
  void hideLayer() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::optional<int>& getPayType() const { return payType_; }
  // None when the left title is empty.
  const VKButtonPtr& getLeftButton() const { return left_; }
  const VKButtonPtr& getRightButton() const { return right_; }
  // None without a chosen pay type that has a record.
  const std::shared_ptr<NetImage>& getPayIcon() const { return payIcon_; }
  const std::vector<std::shared_ptr<GiftItemCell>>& getGiftCells() const { return cells_; }

 private:
  void choosePayType();
  void addButtons(pf::Node& content);
  void buyFullPrice();
  void buyFlashSale();
  void updateButtons();
  int shownLeftId() const;

  std::shared_ptr<SpecialPackageData> record_;
  std::shared_ptr<PackageData> package_;
  std::optional<int> payType_;
  bool showLeft_ = true;
  std::shared_ptr<NetImage> payIcon_;
  std::vector<std::shared_ptr<GiftItemCell>> cells_;
  VKButtonPtr left_;
  VKButtonPtr right_;
};

}  // namespace mj
