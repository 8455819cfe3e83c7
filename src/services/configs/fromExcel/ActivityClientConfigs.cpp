#include "services/configs/fromExcel/ActivityClientConfigs.h"

namespace mj {

namespace {
using T = DataTable::Type;
}  // namespace

DataTableHolder& LocalActivityConfig() {
  static DataTableHolder table("config/LocalActivityConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"name", T::Text},
                                 {"seq", T::Integer},
                                 {"reverseSeq", T::Integer, false},
                                 {"timeStr", T::Text},
                                 {"isNeedPlay", T::Bool},
                                 {"isNeedRedPoint", T::Bool},
                                 {"tabIcon", T::Text, false}}});
  return table;
}

DataTableHolder& SpecialOfferGiftConfig() {
  static DataTableHolder table("config/SpecialOfferGiftConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"name", T::Text},
                                 {"times", T::Integer},
                                 {"icon", T::Text},
                                 {"nameImg", T::Text},
                                 {"infoImg", T::Text}}});
  return table;
}

DataTableHolder& ExchangeCodeConfig() {
  static DataTableHolder table("config/ExchangeCodeConfig.json",
                               {"id", {{"id", T::Integer}, {"title", T::Text}, {"desc", T::Text}}});
  return table;
}

DataTableHolder& ZhaoShangCardConfig() {
  static DataTableHolder table(
      "config/ZhaoShangCardConfig.json",
      {"id", {{"id", T::Integer}, {"title", T::Text}, {"desc", T::Text}, {"btnTitle", T::Text}, {"url", T::Text, false}}});
  return table;
}

DataTableHolder& ZhaoShangCardRewardConfig() {
  static DataTableHolder table("config/ZhaoShangCardRewardConfig.json",
                               {"id", {{"id", T::Integer}, {"desc", T::Text}, {"items", T::List}}});
  return table;
}

DataTableHolder& QuestionsAnswerConfig() {
  static DataTableHolder table("config/QuestionsAnswerConfig.json",
                               {"", {{"question", T::Text}, {"answer1", T::Text}, {"answer2", T::Text},
                                     {"answer3", T::Text, false}, {"answer4", T::Text, false}, {"no", T::Integer, false}}});
  return table;
}

DataTableHolder& QuestionAnswersConfig() {
  static DataTableHolder table("config/QuestionAnswersConfig.json", {"no", {{"no", T::Integer}, {"award", T::List}}});
  return table;
}

}  // namespace mj
