#pragma once
#include <cstddef>
#include <memory>

#include "platform/engine/Node.h"

namespace pf {

class TableViewCell;
using TableViewCellPtr = std::shared_ptr<TableViewCell>;

// One row (or column) of a table view. Cells that scroll out of sight are kept for reuse; the data
// source takes one back with dequeueCell and refills it.
class TableViewCell : public Node {
 public:
  static constexpr std::size_t kInvalidIndex = static_cast<std::size_t>(-1);
  static TableViewCellPtr create() { return std::make_shared<TableViewCell>(); }

  std::size_t getIdx() const { return idx_; }
  void setIdx(std::size_t idx) { idx_ = idx; }
  void reset() { idx_ = kInvalidIndex; }

 private:
  std::size_t idx_ = kInvalidIndex;
};

}  // namespace pf
