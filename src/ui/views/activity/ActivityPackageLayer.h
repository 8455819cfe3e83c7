#pragma once
#include <memory>
#include <vector>

#include "platform/render/Label.h"
#include "services/models/package/PackageData.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/activity/GiftItemCell.h"

namespace mj {

// The recharge pack page: the current package's headline, its gift items under a caption and the
// buy button. Every order result asks for the current package again: the button stays on only
// while this page's package is still the one offered.
class ActivityPackageLayer : public LayerBase, public ActivityTabPage {
 public:
  static constexpr const char* kBuyReason = "充值礼包";
  static constexpr const char* kDefaultGiftText = "还可免费获赠以下物品哦！";

  // {size} (821.5 × 471 when absent), {data} = the current package's record.
  explicit ActivityPackageLayer(const pf::Table& params = pf::Table::object());
  void build();

  void showLayer() override;
  void hideLayer() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::shared_ptr<PackageData>& getPackage() const { return package_; }
  const VKButtonPtr& getBuyButton() const { return button_; }
  // None when the package has no gift items.
  const pf::LabelPtr& getCaption() const { return caption_; }
  const std::vector<std::shared_ptr<GiftItemCell>>& getGiftCells() const { return cells_; }

  // The pack plate, the gold pile and four stars on the left, the dark plate of the texts at
  // `textCentre` (x) of a page of that size.
  static void addDecoration(pf::Node& page, const pf::Size& size, float textCentre);

 private:
  void addGifts(float top);
  void buy();
  void updateButton();

  std::shared_ptr<PackageData> package_;
  RichLabelPtr desc_;
  pf::LabelPtr caption_;
  std::vector<std::shared_ptr<GiftItemCell>> cells_;
  VKButtonPtr button_;
};

}  // namespace mj
