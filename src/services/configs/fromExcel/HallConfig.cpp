/*
 * Describes a hall's row and keeps the resulting table in a function-local static, which the first
 * call builds and later calls return by reference.
 */
#include "services/configs/fromExcel/HallConfig.h"

namespace mj {

DataTableHolder& HallConfig() {
  using T = DataTable::Type;
  // The id has a lower bound of 1, so 0 is out of range. Only id, name and modeType are required.
  // Even isShow and priority may be missing, so the code that shows and orders the halls has to
  // settle what their absence means.
  static DataTableHolder table("config/HallConfig.json",
                               {"id",
                                {{"id", T::Integer, true, 1},
                                 {"name", T::Text},
                                 {"modeType", T::Integer},
                                 {"isSingle", T::Bool, false},
                                 {"priority", T::Integer, false},
                                 {"isShow", T::Bool, false},
                                 {"detail", T::Text, false},
                                 {"gameRuleTabId", T::Integer, false},
                                 {"btnBg", T::Text, false},
                                 {"particleFile", T::Text, false},
                                 {"hallImg", T::Text, false},
                                 {"hallNameImg", T::Text, false},
                                 {"titleImage", T::Text, false},
                                 {"titleBg", T::Text, false},
                                 {"icon", T::Text, false},
                                 {"hue", T::Number, false}}});
  return table;
}

}  // namespace mj
