#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "services/models/package/PackageData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What a special-offer pack tells its page: the player asks to buy it.
struct SpecialOfferGiftCellTarget : public virtual ViewTarget {
  virtual void onCellClickPay(VKButton& button, const std::shared_ptr<PackageData>& pack) = 0;
};

// One special-offer pack: its name, its downloaded icon and info picture, and the buy button, which
// is enabled only while the pack has neither an order awaiting its result nor a purchase.
class SpecialOfferGiftCell : public NodeBase {
 public:
  static constexpr float kWidth = 202;
  static constexpr float kHeight = 400;

  // {size}, kWidth × kHeight when absent.
  explicit SpecialOfferGiftCell(const pf::Table& params = pf::Table::object());

  void resetData(const std::shared_ptr<PackageData>& pack);
  const std::shared_ptr<PackageData>& getData() const { return pack_; }
  const VKButtonPtr& getBuyButton() const { return button_; }
  const pf::LabelPtr& getNameLabel() const { return name_; }
  const std::shared_ptr<NetImage>& getIcon() const { return icon_; }
  const std::shared_ptr<NetImage>& getInfoImage() const { return info_; }

  // Neither an order awaiting its result nor a purchase of the pack's goods.
  static bool isBuyable(const PackageData& pack);

 private:
  void build();

  std::shared_ptr<PackageData> pack_;
  pf::LabelPtr name_;
  std::shared_ptr<NetImage> icon_;
  std::shared_ptr<NetImage> info_;
  VKButtonPtr button_;
};

}  // namespace mj
