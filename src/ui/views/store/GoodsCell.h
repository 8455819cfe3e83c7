#pragma once
#include <memory>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/store/GoodsIconNode.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class GoodsCell;
using GoodsCellPtr = std::shared_ptr<GoodsCell>;

// One goods of the store: name, mark (sale, hot or new), the sub-title while it still applies,
// picture, price ratio and price. The whole cell is one button that lets drags through, so the list
// scrolls under a finger; a tap goes to the target's goodsCellOnClicked.
class GoodsCell : public TableViewCellBase {
 public:
  // Shelf: the cell of the store's rows. Small: the cell of the horizontal list, on its own plate,
  // whose extra lines do not wait for the goods-other-info switch.
  enum class Look { Shelf, Small };

  static constexpr float kPressedScale = 1.06f;
  static constexpr float kIconWidth = 198;
  static constexpr float kIconHeight = 126;
  static constexpr const char* kBackground = "#shop_ui_bg1.png";

  explicit GoodsCell(const pf::Size& size, Look look = Look::Shelf);

  void resetData(const std::shared_ptr<const GoodsData>& goods);
  const std::shared_ptr<const GoodsData>& getData() const { return data_; }
  void cellOnClicked();

  // The mark's picture, empty when none: sale before hot before new.
  static std::string markImageOf(const GoodsData& goods);
  // The sub-title shows with the switch on, unless its first-purchase gift was bought already.
  static bool showsSubTitle(const GoodsData& goods, bool switchOn);

  const VKButtonPtr& getButton() const { return button_; }
  Look getLook() const { return look_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::SpritePtr& getMark() const { return mark_; }
  const std::string& getMarkImage() const { return markImage_; }
  const RichLabelPtr& getDescLabel() const { return desc_; }
  const std::shared_ptr<GoodsIconNode>& getIconNode() const { return icon_; }
  const pf::LabelPtr& getRatioLabel() const { return ratio_; }
  const RichLabelPtr& getPriceLabel() const { return price_; }
  // The disabled button under the price; none on the small look.
  const VKButtonPtr& getPricePlate() const { return pricePlate_; }

 private:
  void addBackground();
  void addTitle();
  void addPrice();
  void resetMark();
  void resetDesc(bool switchOn);
  // Heights on the shelf cell, scaled to this cell's height.
  float along(float shelfHeight) const;

  pf::Size size_;
  Look look_;
  std::shared_ptr<const GoodsData> data_;
  pf::NodePtr face_;
  VKButtonPtr button_;
  pf::LabelPtr title_;
  pf::SpritePtr mark_;
  std::string markImage_;
  RichLabelPtr desc_;
  std::shared_ptr<GoodsIconNode> icon_;
  pf::LabelPtr ratio_;
  VKButtonPtr pricePlate_;
  RichLabelPtr price_;
};

}  // namespace mj
