#include "services/configs/fromExcel/ButtonConfig.h"

namespace mj {

DataTableHolder& BottonConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/ButtonConfig.json", [] {
    DataTable::Schema schema{"id", {{"id", T::Integer}, {"name", T::Text, false}, {"height", T::Number, false},
                                    {"minWidth", T::Number, false}, {"minPaddingX", T::Number, false},
                                    {"onScale", T::Number, false}}};
    for (const char* state : {"normal", "on", "dis", "selected"}) {
      const std::string s = state;
      schema.columns.push_back({s + "Image", T::Text, false});
      schema.columns.push_back({s + "ImageColor", T::Text, false});
      schema.columns.push_back({s + "FontSize", T::Number, false});
      schema.columns.push_back({s + "FontColor", T::Text, false});
      schema.columns.push_back({s + "Shadow", T::Text, false});
    }
    return schema;
  }());
  return table;
}

}  // namespace mj
