#pragma once
#include <memory>

#include "services/models/item/ItemData.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class CustomizedSignItemCell;
using CustomizedSignItemCellPtr = std::shared_ptr<CustomizedSignItemCell>;

// One award of the privilege dialog: the item with its count and, under it, the item's catalogue
// name (empty for an id the catalogue lacks). While the award is being taken the cells hop one
// after the other: a cell waits 0.2 s per place before it, then jumps twice in 0.8 s and rests 1 s.
class CustomizedSignItemCell : public VKButton {
 public:
  static constexpr float kWidth = 170;
  static constexpr float kHeight = 190;
  static constexpr float kPressedScale = 1.05f;
  static constexpr float kNameSize = 22;
  static constexpr float kHopStagger = 0.2f;
  static constexpr float kJumpHeight = 20;
  static constexpr float kJumpTime = 0.8f;
  static constexpr int kJumps = 2;
  static constexpr float kRestTime = 1;

  static CustomizedSignItemCellPtr create();
  CustomizedSignItemCell();

  // Ignored for no item or the item already shown; `index` is 1-based.
  void resetData(const ItemDataPtr& item, int index, bool hop);

  const ItemDataPtr& getData() const { return data_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  // The face that hops (the item node with the name).
  const pf::NodePtr& getFace() const { return face_; }

 private:
  void build();
  void startHop(int index);

  ItemDataPtr data_;
  pf::NodePtr face_;
  std::shared_ptr<ItemNode> itemNode_;
  pf::LabelPtr nameLabel_;
};

}  // namespace mj
