#pragma once
#include <memory>
#include <utility>

#include "ui/uikit/ViewTarget.h"
#include "platform/base/Table.h"
#include "platform/ui/TableViewCell.h"

namespace mj {

// The base of reusable table-view cells: a target and nothing else (cells get no lifecycle hooks).
class TableViewCellBase : public pf::TableViewCell, public virtual ViewTarget {
 public:
  template <class Self = TableViewCellBase, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    return std::make_shared<Self>(std::forward<Args>(args)...);
  }

  explicit TableViewCellBase(const pf::Table& params = {}) { (void)params; }

  ViewTargetPtr getTarget() const { return target_.get(); }
  std::shared_ptr<TableViewCellBase> setTarget(const ViewTargetPtr& target) {
    target_ = TargetRef(target);
    return std::static_pointer_cast<TableViewCellBase>(shared_from_this());
  }

 protected:
  TargetRef target_;
};

}  // namespace mj
