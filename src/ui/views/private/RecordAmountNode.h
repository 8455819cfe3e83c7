#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class RecordAmountNode;
using RecordAmountNodePtr = std::shared_ptr<RecordAmountNode>;

// A gold amount of the room records: the small gold icon and the amount, centred on the node's
// origin; a plus sign and yellow for 0 or more, the minus sign and light blue below 0.
class RecordAmountNode : public NodeBase {
 public:
  static constexpr const char* kGoldIcon = "#private_icon_gold.png";

  static RecordAmountNodePtr create(float fontSize = 22);
  explicit RecordAmountNode(float fontSize = 22);

  void setAmount(long long amount);
  // The width of icon and amount together.
  float getWidth() const { return width_; }
  const pf::LabelPtr& getLabel() const { return label_; }
  // The text of an amount as shown: "+0", "+25", "-30".
  static std::string amountText(long long amount);

 private:
  pf::SpritePtr icon_;
  pf::LabelPtr label_;
  float width_ = 0;
};

}  // namespace mj
