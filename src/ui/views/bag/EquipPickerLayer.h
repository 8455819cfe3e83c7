#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/bag/BagItemCell.h"
#include "ui/views/bag/EquipCell.h"

namespace mj {

class EquipPickerLayer;
using EquipPickerLayerPtr = std::shared_ptr<EquipPickerLayer>;

// The picker of one equipment slot: a copy of the slot over the tapped one and beside it a box of
// nine cells with the items the slot accepts (higher quality first, then lower id), less the one
// worn, and after them the take-off cell when the slot is filled. A cell tap goes to the target
// (equipPickerDidClickedCell); a tap outside the box or the back key closes it.
class EquipPickerLayer : public AlertLayerBase, public AlertFieldSource {
 public:
  static constexpr int kCellCount = 9;
  static constexpr int kColumns = 3;
  static constexpr float kCellGap = 8;
  static constexpr float kBoxPadding = 16;
  static constexpr float kBoxGap = 20;
  static constexpr const char* kBoxImage = "#bag_bg2.png";

  // {partId, itemCellRect}; without partId the dialog stays empty.
  static EquipPickerLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit EquipPickerLayer(const pf::Table& params);

  void reloadData();
  // Places the slot copy on the tapped slot and the box beside it.
  void setItemCellRect(const pf::Rect& rect);
  void cellOnClicked(BagItemCell& cell);

  const std::optional<int>& getPartId() const { return partId_; }
  const std::vector<BagItemCellPtr>& getCellArr() const { return cellArr_; }
  const EquipCellPtr& getEquipCell() const { return equipCell_; }
  const pf::NodePtr& getBox() const { return box_; }

  pf::Table getAlertField(const std::string& name) const override;

 private:
  void initLayout();

  std::optional<int> partId_;
  pf::Table rect_;
  std::vector<BagItemCellPtr> cellArr_;
  EquipCellPtr equipCell_;
  pf::NodePtr box_;
};

}  // namespace mj
