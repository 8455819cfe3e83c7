/*
 * Turns the rows of the questionnaire table into a scrolling form, collects one choice per
 * question and sends them as a single request. build() makes the buttons that choose() and
 * submitOnClicked() serve, and the reply comes back later as a bus message, not as a return value.
 * Whether the submit button is usable is decided by reloadView() from a flag in the local data, so
 * the first build, a reply, a failed send and a lost connection all end there. Questions are
 * numbered from 1 and choices from 0.
 */
#include "ui/views/activity/ActivityQuestionsAnswerLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/fromExcel/ActivityClientConfigs.h"
#include "services/models/activity/ActivityManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

constexpr float kHeader = 56;
constexpr float kQuestionHeight = 34;
constexpr float kChoiceHeight = 44;
constexpr float kBlockGap = 10;
constexpr float kChoiceWidth = 150;
const pf::Color4B kBrown{0x40, 0x18, 0x00, 255};

}  // namespace

ActivityQuestionsAnswerLayer::ActivityQuestionsAnswerLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(680, 476)));
}

void ActivityQuestionsAnswerLayer::build() {
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, kHeader);
  auto header = RichLabel::create(pf::Table{{"fontSize", 22}});
  header->getDefaults().fontColor = pf::Color3B(kBrown.r, kBrown.g, kBrown.b);
  header->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The amounts 3000 and 10 are fixed text, not read from the table, whereas the award dialog
  // after a submission is filled from the reply.
  header->setString(std::string("填写完调查问卷并成功提交，可获得<img src='") + ImageResConfig::ICON_SMALL_GOLD_PNG +
                    "' /> 3000 <img src='" + ImageResConfig::ICON_SMALL_DIAMOND_PNG + "' />10");
  header->setPosition(size.width / 2, size.height - 8 - kHeader / 2);
  addChild(header, 1);
  const std::vector<pf::Table>& rows = QuestionsAnswerConfig().get().rows();
  for (const pf::Table& row : rows) {
    const pf::Table& no = pf::TableReader::field(row, "no");
    // The last row with a numeric "no" decides the questionnaire number; if no row has one,
    // kDefaultNo stays.
    if (no.is_number()) no_ = no.get<int>();
  }
  auto scroll = pf::ScrollView::create();
  scroll->setDirection(pf::ScrollDirection::Vertical);
  const pf::Size view(size.width - 30, size.height - kHeader - 24);
  scroll->setContentSize(view);
  scroll->setPosition(pf::Vec2(15, 8));
  addChild(scroll, 1);
  auto inner = pf::Node::create();
  // Questions are laid out downwards from 0 into negative y, since the total height is not known
  // until all are placed. Each takes 34 + 44 + 10 = 88, so five end at -440.
  float top = 0;
  int number = 0;
  for (const pf::Table& row : rows) top = addQuestion(*inner, top, ++number, row);
  submit_ = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle{kSubmitTitle});
  if (submit_) {
    submit_->setTitleForState(kDoneTitle, kDisabledButtonState);
    submit_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    submit_->setPosition(view.width / 2, top - 50);
    submit_->setClickedListener([this](VKButton&, bool) { submitOnClicked(); });
    inner->addChild(submit_);
  }
  // The content is at least as high as the view, so a short form still starts at the top. At the
  // default size the view is 396 high: three questions need 264 + 100 = 364 and get 396, five need
  // 540. Placing inner at that height lifts its negative coordinates into the scroll area.
  const float height = std::max(view.height, -top + 100);
  inner->setPosition(0, height);
  scroll->setInnerContainerSize(pf::Size(view.width, height));
  scroll->addChild(inner);
  scroll->jumpToTop();
  reloadView();
}

float ActivityQuestionsAnswerLayer::addQuestion(pf::Node& inner, float top, int number, const pf::Table& row) {
  char text[512];
  std::snprintf(text, sizeof text, "%d.%s", number, pf::TableReader::fieldOr(row, "question", std::string()).c_str());
  auto question = ActivityPageSupport::label(text, 22, kBrown);
  question->setAnchorPoint(pf::Vec2(0, 1));
  question->setPosition(16, top - 6);
  inner.addChild(question);
  top -= kQuestionHeight;
  std::vector<VKButtonPtr> group;
  for (int answer = 1;; ++answer) {
    const pf::Table& choice = pf::TableReader::field(row, ("answer" + std::to_string(answer)).c_str());
    // Choices are read as answer1, answer2 and so on up to the first missing one, so a gap in the
    // numbering hides the choices behind it.
    if (!choice.is_string()) break;
    auto off = pf::Sprite::create(ActivityArt::kChoiceOff);
    auto on = pf::Sprite::create(ActivityArt::kChoiceOn);
    auto title = ActivityPageSupport::label(choice.get<std::string>(), 19, pf::Color4B(0x71, 0x38, 0x15, 255));
    auto button = VKButton::createWithNode(pf::Size(kChoiceWidth, kChoiceHeight), off, nullptr, nullptr, on);
    off->setPosition(18, kChoiceHeight / 2);
    on->setPosition(18, kChoiceHeight / 2);
    title->setAnchorPoint(pf::Vec2(0, 0.5f));
    title->setPosition(38, kChoiceHeight / 2);
    button->addChild(title, 3);
    button->setAnchorPoint(pf::Vec2(0, 1));
    // Columns start at 28, 184, 340 and 496. The fourth ends at 646, just inside the 650 wide view
    // of the default page.
    button->setPosition(28 + (answer - 1) * (kChoiceWidth + 6), top);
    const int select = answer - 1;
    button->setClickedListener([this, number, select](VKButton&, bool) { choose(number, select); });
    inner.addChild(button);
    group.push_back(button);
  }
  // Pushed even when the row has no choices, so that question n stays at index n - 1, where
  // getChoices() looks for it.
  choices_.push_back(std::move(group));
  return top - kChoiceHeight - kBlockGap;
}

void ActivityQuestionsAnswerLayer::choose(int question, int answer) {
  // A new choice replaces the earlier one, so answers_ holds at most one entry per question and
  // its size counts the answered questions. The question must lie between 1 and
  // getQuestionCount(), as getChoices() throws outside that range.
  answers_[question] = {question, answer};
  const auto& group = getChoices(question);
  for (std::size_t i = 0; i < group.size(); ++i) group[i]->setSelected(static_cast<int>(i) == answer);
}

pf::Table ActivityQuestionsAnswerLayer::answersTable() const {
  pf::Table list = pf::Table::array();
  // The map is ordered by question number, so the order of tapping does not matter: picking the
  // third choice of question 2 and then the first of question 1 gives {id 1, select 0}, {id 2,
  // select 2}.
  for (const auto& [number, answer] : answers_) list.push_back({{"id", answer.id}, {"select", answer.select}});
  return list;
}

void ActivityQuestionsAnswerLayer::reloadView() {
  if (submit_) submit_->setEnabled(pf::TableReader::fieldOr(VKData(), kCommitedAnswer, false) != true);
}

void ActivityQuestionsAnswerLayer::submitOnClicked() {
  if (static_cast<int>(answers_.size()) < getQuestionCount()) {
    ActivityPageSupport::toast(kIncomplete);
    return;
  }
  // Disabled before sending, so a second tap cannot send the form twice while the reply is
  // awaited. Doing it after the request would undo the reloadView() of a failed send.
  if (submit_) submit_->setEnabled(false);
  // A submission that cannot be sent gets no answer: the button is given back at once.
  if (!gMgr().getActivityManager()->requestCommitAnswers(ActivityPageSupport::storedUid(), answersTable(), no_)) reloadView();
}

void ActivityQuestionsAnswerLayer::onAnswer(int code, const pf::Table& award) {
  if (code == NetCode::OK) ActivityPageSupport::showAward(award);
  else if (code == NetCode::USR::QUESTION_ALREAY_SUBMIT) ActivityPageSupport::toast("问卷调查已经提交过");
  else ActivityPageSupport::toast("提交失败");
  reloadView();
}

void ActivityQuestionsAnswerLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    onAnswer(pf::TableReader::fieldOr(msg.data, "code", 0), pf::TableReader::field(msg.data, "data"));
  }, "responseCommitAnswers");
  // A reply may be lost with the connection; without this the button would stay disabled after a
  // submission that was never answered.
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadView(); }, EVENT_SOCKET_CLOSE);
}

void ActivityQuestionsAnswerLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
