#pragma once
#include <memory>
#include <optional>

#include "services/models/item/ItemData.h"
#include "ui/uikit/ItemMiddleNode.h"
#include "ui/uikit/NodeBase.h"
#include "platform/ui/Text.h"

namespace mj {

// One award line: a 30-point item icon followed by the amount in plain digits (no abbreviation,
// no unit). The two line sizes differ only in their measures. Lines are anchored by their left middle.
class AwardLineBase : public NodeBase {
 public:
  struct Measures {
    float width;           // before data is set
    pf::Vec2 iconCentre;
    float fontSize;
    pf::Vec2 labelLeft;    // the label's left middle
    float trailing;        // after the label's right edge
  };
  static constexpr float kHeight = 30;

  AwardLineBase(const Measures& measures, const std::optional<pf::Color3B>& countColor);

  void resetData(const ItemDataPtr& item);

  const ItemDataPtr& getData() const { return data_; }
  void setData(const ItemDataPtr& data) { data_ = data; }
  const std::shared_ptr<ItemMiddleNode>& getIconNode() const { return iconNode_; }
  void setIconNode(const std::shared_ptr<ItemMiddleNode>& node) { iconNode_ = node; }
  const pf::TextPtr& getLabel() const { return label_; }
  void setLabel(const pf::TextPtr& label) { label_ = label; }

 private:
  Measures measures_;
  ItemDataPtr data_;
  std::shared_ptr<ItemMiddleNode> iconNode_;
  pf::TextPtr label_;
};

}  // namespace mj
