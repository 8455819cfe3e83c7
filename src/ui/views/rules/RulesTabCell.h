#pragma once
#include <memory>

#include "services/models/gameRules/RuleTabData.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class RulesTabCell;
using RulesTabCellPtr = std::shared_ptr<RulesTabCell>;

// One game type in the rules dialog's menu: the tab background (lit when pressed or chosen) and
// the game type's name.
class RulesTabCell : public VKButton {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;

  static RulesTabCellPtr create(const pf::Size& size = pf::Size(kWidth, kHeight));
  explicit RulesTabCell(const pf::Size& size);

  void resetData(const RuleTabData& data);
  const RuleTabData& getData() const { return data_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }

 private:
  void build();

  pf::Size size_;
  RuleTabData data_;
  pf::LabelPtr title_;
};

}  // namespace mj
