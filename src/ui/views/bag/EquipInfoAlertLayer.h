#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/bag/BagEquipNode.h"

namespace mj {

class EquipInfoAlertLayer;
using EquipInfoAlertLayerPtr = std::shared_ptr<EquipInfoAlertLayer>;

// The equipment panel as a dialog of its own, opened from a table's equipment button. The panel's
// slot taps go to the dialog's target (the table's controller opens the slot's picker); the close
// button, the back key and a tap outside close it.
class EquipInfoAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 440;
  static constexpr float kHeight = 515;
  static constexpr const char* kCloseImage = "#btn_close.png";

  static EquipInfoAlertLayerPtr create(const pf::Table& params = pf::Table::object());
  static void registerView();
  explicit EquipInfoAlertLayer(const pf::Table& params) : AlertLayerBase(params) {}

  const BagEquipNodePtr& getEquipNode() const { return equipNode_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  // The stack sets the dialog's target before it adds the dialog; the panel takes the same one.
  void onEnter() override;

 private:
  void initLayout();

  BagEquipNodePtr equipNode_;
  VKButtonPtr closeButton_;
};

}  // namespace mj
