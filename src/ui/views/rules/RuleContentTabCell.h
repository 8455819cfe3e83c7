#pragma once
#include <memory>

#include "services/models/gameRules/RuleContentTabData.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class RuleContentTabCell;
using RuleContentTabCellPtr = std::shared_ptr<RuleContentTabCell>;

// One content tab of the rules dialog's strip: a tab background per state, each with its own
// label (light when normal, dark when pressed or chosen), and its position in the strip.
class RuleContentTabCell : public VKButton {
 public:
  static constexpr float kWidth = 192;
  static constexpr float kHeight = 62;

  static RuleContentTabCellPtr create(const pf::Size& size = pf::Size(kWidth, kHeight));
  explicit RuleContentTabCell(const pf::Size& size);

  void resetData(const RuleContentTabData& data);
  const RuleContentTabData& getData() const { return data_; }
  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }

 private:
  void build();

  pf::Size size_;
  RuleContentTabData data_;
  int index_ = 0;
};

}  // namespace mj
