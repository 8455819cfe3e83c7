#pragma once
#include <memory>
#include <string>

#include "table/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

namespace mj {

// The two-player hand state: a seat may also double (at most its `maxDouble` times a round).
class ErRenSeatPlayerCardsData : public GuoBiaoSeatPlayerCardsData {
 public:
  static std::shared_ptr<ErRenSeatPlayerCardsData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<ErRenSeatPlayerCardsData>> read(const pf::Table& table);

  bool getEnableRequestDouble() const override { return true; }
};

}  // namespace mj
