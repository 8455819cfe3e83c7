/*
 * Declares the built-in gift days as a table that is built on the first call and shared
 * afterwards.
 */
#include "services/configs/fromExcel/NewbieGiftClientConfig.h"

namespace mj {

DataTableHolder& NewbieGiftClientConfig() {
  using T = DataTable::Type;
  // The award is a List but representItem is a single Map, so the pictured item is given
  // separately from the award. The version is a required column of each row.
  static DataTableHolder table("config/NewbieGiftClientConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"ver", T::Integer},
                                 {"title", T::Text},
                                 {"items", T::List},
                                 {"representItem", T::Map},
                                 {"itemsDesc", T::Text},
                                 {"representDesc", T::Text},
                                 {"valueDesc", T::Text},
                                 {"titleImg", T::Text}}});
  return table;
}

}  // namespace mj
