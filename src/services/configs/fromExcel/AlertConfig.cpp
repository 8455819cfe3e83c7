#include "services/configs/fromExcel/AlertConfig.h"

#include "services/configs/AlertIdConfig.h"

namespace mj {

DataTableHolder& AlertConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/AlertConfig.json", [] {
    DataTable::Column alignment{"alignment", T::Text, false};
    alignment.check = [](const pf::Table& value) -> std::string {
      return value == "居中" || value == "左对齐" ? "" : "must be \"居中\" or \"左对齐\"";
    };
    return DataTable::Schema{"id",
                             {{"id", T::Integer, true, 1, kFirstOwnScreenAlertId - 1},
                              {"name", T::Text, false},
                              {"title", T::Text, false},
                              {"msg", T::Text, false},
                              alignment,
                              {"leftBtnTitle", T::Text, false},
                              {"leftBtnType", T::Integer, false},
                              {"rightBtnTitle", T::Text, false},
                              {"rightBtnType", T::Integer, false},
                              {"needCloseBtn", T::Bool, false},
                              {"enableBack", T::Bool, false},
                              {"enableOutside", T::Bool, false}}};
  }());
  return table;
}

}  // namespace mj
