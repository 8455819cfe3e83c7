#pragma once
#include <functional>
#include <memory>

#include "services/models/equip/EquipData.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class EquipCell;
using EquipCellPtr = std::shared_ptr<EquipCell>;

// One equipment slot: the worn item with its days, or the slot's own icon when empty; its caption
// under it; and the fill frame when the slot is empty and the bag holds an item for it that the
// player may wear now.
class EquipCell : public VKButton {
 public:
  static constexpr float kSize = 100;
  static constexpr float kItemScale = 0.72f;
  static constexpr float kPressedScale = 1.05f;
  static constexpr float kFontSize = 22;
  static constexpr const char* kBackground = "#bag_ui_01.png";
  static constexpr const char* kFillFrame = "#bag_res_frame_kezb.png";

  struct Options {
    int partId = 0;
    bool needName = true;
    bool needMarkNew = true;
  };

  static EquipCellPtr create(const Options& options);
  explicit EquipCell(const Options& options) : options_(options) {}

  void resetData(const EquipDataPtr& equip);
  void updateMarkNew();
  EquipCell& setLabelVisible(bool visible);
  // Touches count only where the predicate also holds (inside the panel that shows the cell).
  void setTouchArea(std::function<bool(const pf::Vec2&)> inside) { touchArea_ = std::move(inside); }
  bool containsWorldPoint(const pf::Vec2& worldPoint) const override;

  int getPartId() const { return options_.partId; }
  const EquipDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getLabel() const { return label_; }
  const pf::SpritePtr& getNewMark() const { return newMark_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }

 private:
  void build();

  Options options_;
  EquipDataPtr data_;
  std::shared_ptr<ItemNode> itemNode_;
  pf::LabelPtr label_;
  pf::SpritePtr newMark_;
  std::function<bool(const pf::Vec2&)> touchArea_;
};

}  // namespace mj
