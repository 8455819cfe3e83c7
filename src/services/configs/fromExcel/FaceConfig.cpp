#include "services/configs/fromExcel/FaceConfig.h"

namespace mj {

DataTableHolder& FaceConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/FaceConfig.json", {"id",
                                                          {{"id", T::Integer},
                                                           {"anim", T::Text},
                                                           {"icon", T::Text},
                                                           {"first", T::Integer},
                                                           {"last", T::Integer},
                                                           {"typedef", T::Integer}}});
  return table;
}

}  // namespace mj
