/*
 * Builds the calculator's input boxes and buttons, passes the typed text to TestPointReport and
 * shows what comes back. The subclass's hooks supply the rule family and the texts that vary. A
 * stopped outcome becomes a toast and leaves the boxes in place; any other opens a dialog and
 * hides them. Each of the dialog's three click handlers ends in dialogDone(), which brings the
 * boxes back.
 */
#include "devtools/TestCalulatePointLayerBase.h"

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {
constexpr float kTitleSize = 32;
constexpr float kBoxWidth = 500;
constexpr float kBoxHeight = 38;
constexpr float kButtonFont = 40;
const pf::Color4B kWhite(255, 255, 255, 255);
// The order must follow the Box enum, since one index picks both the title and the box.
const char* const kBoxTitles[] = {"吃牌", "碰牌", "明杠牌", "暗杠牌", "手牌"};

pf::TextPtr label(const std::string& text, float size) {
  auto made = pf::Text::create(text, "", size);
  made->setTextColor(kWhite);
  return made;
}
}  // namespace

void TestCalulatePointLayerBase::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto heading = label(kHeading, kTitleSize);
  heading->setPosition(screen.width / 2, screen.height - 40);
  addChild(heading, 2);
  buildBoxes(screen.height - 110);
  legendLabel_ = label(legendText(), 18);
  legendLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  legendLabel_->setPosition(screen.width / 2, 4);
  addChild(legendLabel_, 2);
}

void TestCalulatePointLayerBase::buildBoxes(float top) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float left = screen.width / 2 - kBoxWidth / 2;
  float y = top;
  // y drops once more after the last row, so the hand row is at y + kBoxGap afterwards. With top
  // at 600 the rows are at 600, 520, 440, 360 and 280, y ends at 200, and buildButtons() gets 280.
  for (int i = 0; i < kBoxCount; ++i, y -= kBoxGap) {
    auto title = label(kBoxTitles[i], kTitleSize);
    title->setAnchorPoint(pf::Vec2(1, 0.5f));
    title->setPosition(left - 10, y);
    addChild(title, 2);
    auto field = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), kBoxWidth, kBoxHeight);
    // The grey field is placed by its lower-left corner, so half its height is taken off to centre
    // it on the row.
    field->setPosition(left, y - kBoxHeight / 2);
    addChild(field, 2);
    boxes_[i] = getEditbox(pf::Size(kBoxWidth - 4, kBoxHeight));
    boxes_[i]->setPosition(left + 2, y);
    addChild(boxes_[i], 3);
  }
  boxes_[kHandBox]->setText(initialHand());
  buildButtons(y + kBoxGap);
}

void TestCalulatePointLayerBase::buildButtons(float handY) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto note = label(kNote, 18);
  note->setPosition(screen.width / 2, handY - 40);
  addChild(note, 2);
  // The window holds the buttons, so their listeners keep a weak pointer to avoid a cycle.
  std::weak_ptr<TestCalulatePointLayerBase> weak =
      std::static_pointer_cast<TestCalulatePointLayerBase>(shared_from_this());
  tingButton_ = getButton(kTingTitle, kButtonFont);
  tingButton_->setPosition(screen.width / 2 - 160, handY - 100);
  tingButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->tingOnClicked();
  });
  addChild(tingButton_, 2);
  confirmButton_ = getButton(confirmTitle(), kButtonFont);
  confirmButton_->setPosition(screen.width / 2 + 160, handY - 100);
  confirmButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->confirmOnClicked();
  });
  addChild(confirmButton_, 2);
}

TestPointInput TestCalulatePointLayerBase::input() const {
  // The values fill TestPointInput by position, so this order has to match its fields.
  return {boxes_[kChowBox]->getText(), boxes_[kPengBox]->getText(), boxes_[kMingGangBox]->getText(),
          boxes_[kAnGangBox]->getText(), boxes_[kHandBox]->getText()};
}

void TestCalulatePointLayerBase::confirmOnClicked() { showOutcome(TestPointReport::score(family(), input())); }

// The ready listing uses the hand box alone; the text in the four other boxes has no effect on it.
void TestCalulatePointLayerBase::tingOnClicked() {
  showOutcome(TestPointReport::ting(family(), boxes_[kHandBox]->getText()));
}

void TestCalulatePointLayerBase::showOutcome(const TestPointOutcome& outcome) {
  if (outcome.stopped()) {
    toast(outcome.toast);
    return;
  }
  auto made = NormalAlertLayer::create({{"title", ""},
                                        {"msg", outcome.text},
                                        {"alignment", "左对齐"},
                                        {"leftBtnTitle", ""},
                                        {"rightBtnTitle", ""},
                                        {"needCloseBtn", true}});
  // The boxes are hidden only after this check, so a dialog that can't be made leaves the window
  // usable.
  if (!made) return;
  setBoxesShown(false);
  auto dialog = made.value();
  dialog->setAlertTarget(nullptr);
  // This makes the window the receiver of the dialog's clicks, without which the boxes would stay
  // hidden.
  dialog->setTarget(std::static_pointer_cast<TestCalulatePointLayerBase>(shared_from_this()));
  addChild(dialog, 100);
  // Kept as a weak pointer, so this member doesn't prolong the dialog's life once it leaves the
  // scene.
  dialog_ = dialog;
}

// A dialog that is already hiding, or has lost its parent, counts as closed even while something
// still holds it.
NormalAlertLayerPtr TestCalulatePointLayerBase::getResultDialog() const {
  auto dialog = dialog_.lock();
  return dialog && !dialog->getHiding() && dialog->getParent() ? dialog : nullptr;
}

// Both flags change together, so a hidden box can't take input either.
void TestCalulatePointLayerBase::setBoxesShown(bool shown) {
  for (const auto& box : boxes_) {
    box->setVisible(shown);
    box->setEnabled(shown);
  }
}

void TestCalulatePointLayerBase::dialogDone(AlertLayerBase& alert) {
  setBoxesShown(true);
  alert.hide(true);
}

void TestCalulatePointLayerBase::alertDidClickedLeft(AlertLayerBase& alert, VKButton&) { dialogDone(alert); }
void TestCalulatePointLayerBase::alertDidClickedRight(AlertLayerBase& alert, VKButton&) { dialogDone(alert); }
void TestCalulatePointLayerBase::alertDidClickedClose(AlertLayerBase& alert, pf::Node*) { dialogDone(alert); }

}  // namespace mj
