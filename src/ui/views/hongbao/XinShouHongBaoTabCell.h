#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class XinShouHongBaoTabCell;
using XinShouHongBaoTabCellPtr = std::shared_ptr<XinShouHongBaoTabCell>;

// One tab of the red-envelope dialog: the tab row's name on a plain or lit plate. Touches go on to
// the list below.
class XinShouHongBaoTabCell : public VKButton {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;

  static XinShouHongBaoTabCellPtr create();
  explicit XinShouHongBaoTabCell(const pf::Table& params);

  void resetData(const pf::Table& row);
  const pf::Table& getData() const { return data_; }
  long long getTid() const;
  const pf::LabelPtr& getTitleLabel() const { return title_; }

 private:
  void build();

  pf::Table data_;
  pf::LabelPtr title_;
};

}  // namespace mj
