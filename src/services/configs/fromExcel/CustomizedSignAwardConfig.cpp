#include "services/configs/fromExcel/CustomizedSignAwardConfig.h"

#include <cctype>
#include <string>

namespace mj {
namespace {

// "#" followed by six hexadecimal digits.
std::string checkColor(const pf::Table& value) {
  const std::string text = value.get<std::string>();
  bool ok = text.size() == 7 && text[0] == '#';
  for (std::size_t i = 1; ok && i < text.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
  return ok ? "" : "not \"#\" and six hexadecimal digits";
}

}  // namespace

DataTableHolder& CustomizedSignAwardConfig() {
  using T = DataTable::Type;
  DataTable::Column color{"colorStr", T::Text};
  color.check = checkColor;
  static DataTableHolder table("config/CustomizedSignAwardConfig.json",
                               {"resVer",
                                {{"resVer", T::Text},
                                 {"infoProtoName", T::Text},
                                 {"awardProtoName", T::Text},
                                 color,
                                 {"tips", T::Text, false},
                                 {"didLaunchFromCenterTips", T::Text, false},
                                 {"getAwardTips", T::Text, false},
                                 {"didGetAwardTips", T::Text, false},
                                 {"disableGetAwardTips", T::Text, false},
                                 {"confirmBtnName", T::Text, false},
                                 {"disableCloseBtnName", T::Text, false},
                                 {"gotoCenterBtnName", T::Text, false},
                                 {"ruleTitle", T::Text, false},
                                 {"ruleDetail", T::Text, false},
                                 {"toast1", T::Text, false},
                                 {"toast2", T::Text, false},
                                 {"toast3", T::Text, false},
                                 {"items", T::List, false}}});
  return table;
}

}  // namespace mj
