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
                               {"id", {{"id", T::Integer}, {"title", T::Text}, {"content", T::Text}}});
  return table;
}

// The bank-card promotion's texts (the intro is rich-label markup); its page address is a setting.
DataTableHolder& ZhaoShangCardConfig() {
  static DataTableHolder table("config/ZhaoShangCardConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"activityTitle", T::Text},
                                 {"activityIntro", T::Text},
                                 {"joinBtnTxt", T::Text},
                                 {"joinBtnTxtGray", T::Text}}});
  return table;
}

// The promotion's reward items in their order, one item line a row.
DataTableHolder& ZhaoShangCardRewardConfig() {
  static DataTableHolder table("config/ZhaoShangCardRewardConfig.json",
                               {"", {{"id", T::Integer}, {"count", T::Integer}}});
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
