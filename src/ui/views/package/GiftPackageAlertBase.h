#pragma once
#include <memory>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

// What the gift button's two offers share: the gift background of their atlas, a row of gift cells
// (item icon, name plate, bubble) and the entrance that grows out of the gift button. Neither closes
// by the back key or by a tap outside.
class GiftPackageAlertBase : public AlertLayerBase {
 public:
  static constexpr float kWidth = 680;
  static constexpr float kHeight = 460;
  static constexpr const char* kPlist = "res/texture/package_gift.plist";
  static constexpr float kItemScale = 0.8f;
  static constexpr float kNameWidth = 90;
  static constexpr float kNameFontSize = 15;
  static constexpr float kNameSmallFontSize = 11;
  static constexpr float kNameMaxHeight = 40;
  static constexpr float kCellY = 172;
  static constexpr float kWideSpacing = 150;    // two or three cells
  static constexpr float kNarrowSpacing = 112;  // four or more

  // The body stands at the point and its anchor moves so that its final rectangle stays centred on
  // the screen: the pop-in and shrink-out scale grow out of and into the point.
  void setStartShowPos(const pf::Vec2& position);

  // One gift: the item's icon and, when the catalogue knows the item, its name with the count on a
  // plate (the smaller size when the wrapped text is too tall), a bubble over it.
  static pf::NodePtr getGiftCell(const ItemDataPtr& itemData);
  // The name label of a gift cell; none for an item the catalogue lacks.
  static pf::LabelPtr giftNameLabel(const ItemDataPtr& itemData);
  const std::vector<pf::NodePtr>& getGiftCells() const { return giftCells_; }

 protected:
  GiftPackageAlertBase();
  // The shade, the touch-swallowing body and the gift background.
  pf::NodePtr buildBody();
  // The cells in one row at the height, left to right; a single one in the middle.
  void addGiftRow(const ItemDataArr& items, float y = kCellY);
  VKButtonPtr addButton(int type, const std::string& title, float x);

 private:
  std::vector<pf::NodePtr> giftCells_;
};

}  // namespace mj
