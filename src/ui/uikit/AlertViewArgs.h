#pragma once
#include <memory>
#include <optional>

#include "platform/base/Table.h"
#include "services/models/goods/GoodsData.h"

namespace mj {

// What a feature dialog gets from its opener: its number (none for dialogs without one), the
// parameters and the goods it offers.
struct AlertViewArgs {
  std::optional<int> id;
  pf::Table params = pf::Table::object();
  std::shared_ptr<const GoodsData> goods;
};

}  // namespace mj
