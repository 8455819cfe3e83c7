#pragma once
#include <map>
#include <memory>
#include <vector>

#include "ui/uikit/LayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/activity/ActivityTabPage.h"

namespace mj {

// The questionnaire page: the questions of the table with one row of exclusive choices each, and
// the submit button, which sends the last choice of every question once all are answered. A
// refused or unsent submission gives the button back with the answers kept.
class ActivityQuestionsAnswerLayer : public LayerBase, public ActivityTabReload {
 public:
  static constexpr const char* kSubmitTitle = "提交问卷";
  static constexpr const char* kDoneTitle = "已完成";
  static constexpr const char* kIncomplete = "还没完成问卷";
  static constexpr int kDefaultNo = 5;

  struct Answer {
    int id = 0;
    int select = 0;
  };

  // {size}, 680 × 476 when absent.
  explicit ActivityQuestionsAnswerLayer(const pf::Table& params = pf::Table::object());
  void build();

  void reloadView() override;
  void choose(int question, int answer);
  void submitOnClicked();
  // The answers as the request carries them, by question number.
  pf::Table answersTable() const;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::map<int, Answer>& getAnswers() const { return answers_; }
  int getNo() const { return no_; }
  const VKButtonPtr& getSubmitButton() const { return submit_; }
  // The choice buttons of a question (1-based), in answer order.
  const std::vector<VKButtonPtr>& getChoices(int question) const { return choices_.at(static_cast<std::size_t>(question - 1)); }
  int getQuestionCount() const { return static_cast<int>(choices_.size()); }

 private:
  void onAnswer(int code, const pf::Table& award);
  float addQuestion(pf::Node& inner, float top, int number, const pf::Table& row);

  std::map<int, Answer> answers_;
  int no_ = kDefaultNo;
  VKButtonPtr submit_;
  std::vector<std::vector<VKButtonPtr>> choices_;
};

}  // namespace mj
