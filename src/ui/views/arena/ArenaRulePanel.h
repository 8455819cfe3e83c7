#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// The rules dialog's second page: the arena rules text (the rules row of the text-dialog table)
// in a vertical scroll area; a short text stays at the top, a long one scrolls from its first
// line. Without the row the page is an empty frame.
class ArenaRulePanel : public NodeBase {
 public:
  static constexpr float kWidth = 680;
  static constexpr float kHeight = 470;
  static constexpr float kPadding = 20;

  ArenaRulePanel();

  // None without the rules row.
  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  const RichLabelPtr& getLabel() const { return label_; }

 private:
  pf::ScrollViewPtr scrollView_;
  RichLabelPtr label_;
};

}  // namespace mj
