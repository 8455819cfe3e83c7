#pragma once
#include <memory>
#include <string>

#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "services/models/item/ItemData.h"
#include "platform/render/Label.h"
#include "platform/ui/EditBox.h"

namespace mj {

// What the two exchange forms share: the item's catalogue record, the frame with its close button,
// labelled fields with a red tip under each, and number fields that drop every character that is
// not a digit and clear their tip as the player types. Neither the back key nor a tap outside
// closes a form. The values typed stay on the device only (the controller stores those that pass).
class ExchangeFormBase : public AlertLayerBase, public AlertFieldSource, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kFieldWidth = 300;
  static constexpr float kFieldHeight = 44;
  static constexpr float kTipFontSize = 20;

  explicit ExchangeFormBase(const pf::Table& params);

  const ItemDataPtr& getData() const { return data_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  pf::Table getAlertField(const std::string& name) const override;
  void frameNodeDidClickedClose(NodeBase&) override { hide(true); }
  // Digits only, in their order.
  static std::string digitsOf(const std::string& text);

  struct Field {
    pf::EditBoxPtr input;
    pf::LabelPtr tip;
  };

 protected:
  pf::NodePtr addFrame(const std::string& title, float height);
  Field addField(pf::Node& root, const std::string& caption, const std::string& placeholder, const std::string& value,
                 float fontSize, float y, bool numeric);
  static std::string stored(const char* key);

  ItemDataPtr data_;

 private:
  AlertFrameNodePtr frameNode_;
};

}  // namespace mj
