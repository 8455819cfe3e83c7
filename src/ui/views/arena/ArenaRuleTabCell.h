#pragma once
#include <memory>
#include <string>

#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

// A tab of the arena rules dialog: its title, its id and the page it shows.
struct ArenaRuleTab {
  std::string name;
  int tid = 0;
  pf::NodePtr panel;
};

// One tab of the arena rules dialog: the raised look when pressed or selected, and the tab's name.
class ArenaRuleTabCell : public VKButton {
 public:
  static constexpr float kWidth = 200;
  static constexpr float kHeight = 90;

  explicit ArenaRuleTabCell(const pf::Size& size = pf::Size(kWidth, kHeight));

  void resetData(const ArenaRuleTab& tab);
  const ArenaRuleTab& getData() const { return tab_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }

 private:
  ArenaRuleTab tab_;
  pf::LabelPtr title_;
};

using ArenaRuleTabCellPtr = std::shared_ptr<ArenaRuleTabCell>;

}  // namespace mj
