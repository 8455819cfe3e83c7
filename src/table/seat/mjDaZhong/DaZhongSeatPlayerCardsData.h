#pragma once
#include <memory>
#include <string>

#include "table/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

namespace mj {

// The hand state of the popular game: the national-standard hand state as it is.
class DaZhongSeatPlayerCardsData : public GuoBiaoSeatPlayerCardsData {
 public:
  static std::shared_ptr<DaZhongSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<DaZhongSeatPlayerCardsData>> read(const pf::Table& table);
};

}  // namespace mj
