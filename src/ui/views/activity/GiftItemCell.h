#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "services/models/item/ItemData.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// One gift item of a recharge pack: its icon without count, its catalogue name with the count
// over a dark strip or a name plate (none for an item missing from the catalogue), and a bubble
// over the cell.
class GiftItemCell : public NodeBase {
 public:
  static constexpr float kSize = 138;
  static constexpr float kNameWidth = 90;
  static constexpr float kNameMaxHeight = 40;

  explicit GiftItemCell(const ItemDataPtr& item, bool namePlate = false);

  const std::shared_ptr<ItemNode>& getIcon() const { return icon_; }
  // None for an item missing from the catalogue.
  const pf::LabelPtr& getNameLabel() const { return name_; }

 private:
  std::shared_ptr<ItemNode> icon_;
  pf::LabelPtr name_;
};

}  // namespace mj
