#include "services/configs/fromExcel/GYZJTipConfigs.h"

namespace mj {
namespace {

DataTable::Schema tipSchema() {
  using T = DataTable::Type;
  return {"id", {{"id", T::Integer}, {"content", T::Text}}};
}

}  // namespace

DataTableHolder& GYZJLimitTimeTipConfig() {
  static DataTableHolder table("config/GYZJLimitTimeTipConfig.json", tipSchema());
  return table;
}

DataTableHolder& GYZJTipConfig() {
  static DataTableHolder table("config/GYZJTipConfig.json", tipSchema());
  return table;
}

}  // namespace mj
