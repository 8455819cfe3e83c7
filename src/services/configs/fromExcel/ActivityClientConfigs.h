#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The activity centre's tables: the built-in tabs (one row per tab, keyed by tab id), the goods of
// the special-offer tab (goods id, name, times, three pictures), the redeem-code descriptions, and
// the bank-card promotion's texts and rewards, which only its page reads.
DataTableHolder& LocalActivityConfig();
DataTableHolder& SpecialOfferGiftConfig();
DataTableHolder& ExchangeCodeConfig();
DataTableHolder& ZhaoShangCardConfig();
DataTableHolder& ZhaoShangCardRewardConfig();
// The questionnaire's questions in order (question, answer1..answer4, the first row's number `no`)
// and its awards by number.
DataTableHolder& QuestionsAnswerConfig();
DataTableHolder& QuestionAnswersConfig();

}  // namespace mj
