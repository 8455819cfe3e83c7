/*
 * Keeps the goods table in a function-local static, so it is built on the first call and shared by
 * every later one. Rows are keyed by id, the one column a row must carry.
 */
#include "services/configs/fromExcel/GoodsClientConfig.h"

namespace mj {

DataTableHolder& GoodsClientConfig() {
  using T = DataTable::Type;
  // The false after a type lets a row leave that column out, so code that reads a row has to cope
  // with a missing name, price or item list.
  static DataTableHolder table("config/GoodsClientConfig.json", {"id",
                                                                 {{"id", T::Integer},
                                                                  {"jfid", T::Integer, false},
                                                                  {"itemId", T::Integer, false},
                                                                  {"name", T::Text, false},
                                                                  {"rmb", T::Number, false},
                                                                  {"diamond", T::Number, false},
                                                                  {"items", T::List, false},
                                                                  {"vipItems", T::List, false},
                                                                  {"firstItems", T::List, false},
                                                                  {"platform", T::Integer, false}}});
  return table;
}

}  // namespace mj
