#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

// One seat's doubling mark beside its head: "加倍", the count in yellow digit images, "次".
class SeatDoubleNode : public NodeBase {
 public:
  static constexpr const char* kDigitPrefix = "#table_word_num_y_";
  static std::shared_ptr<SeatDoubleNode> create();
  SeatDoubleNode();

  // The label is placed by the same point of itself as the mark is of the node.
  void setAnchor(const pf::Vec2& anchor);
  void setCountTxt(int count);
  const RichLabelPtr& getLabel() const { return label_; }
  // The markup last shown.
  static std::string countMarkup(int count);

 private:
  RichLabelPtr label_;
};

}  // namespace mj
