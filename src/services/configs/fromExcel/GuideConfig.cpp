/*
 * Declares the columns of the tutorial steps, with bounds on the numeric ones, in a table built on
 * first use.
 */
#include "services/configs/fromExcel/GuideConfig.h"

namespace mj {

DataTableHolder& GuideConfig() {
  using T = DataTable::Type;
  // The numbers after the required flag are the lowest and highest values: guideLine takes 1 to 3,
  // so a fourth line needs this bound raised too.
  static DataTableHolder table("config/GuideConfig.json",
                               {"id",
                                {{"id", T::Integer, true, 0, 100},
                                 {"guideLine", T::Integer, true, 1, 3},
                                 {"title", T::Text, false},
                                 {"content", T::Text},
                                 {"isSkip", T::Bool},
                                 {"needCountDown", T::Bool},
                                 {"frameWidth", T::Number, true, 1, 2000},
                                 {"frameHeight", T::Number, true, 1, 2000},
                                 {"isExcuteAllToDone", T::Bool, false}}});
  return table;
}

}  // namespace mj
