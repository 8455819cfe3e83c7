/*
 * Draws the band for a paused round and passes the two button choices to the target. create builds
 * both panels once, and they then take turns: showBtn brings up the pause panel and the buttons,
 * continueOnClicked swaps it for the restore panel. The buttons are children of the layer, not of
 * the band, so they have to be hidden separately from the panels. initLayout must run before the
 * other methods, which use the panels unchecked.
 */
#include "ui/views/private/table/PrivatePauseLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/DisplayConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

// Marks the tip's pending hide action, so that questionOnClicked can cancel it.
constexpr int kTipHideTag = 44;
constexpr float kPanelWidth = 640;
constexpr float kPanelHeight = 220;
constexpr float kTitleSize = 30;
constexpr float kLineSize = 22;
constexpr float kTipSize = 18;
constexpr float kButtonBelow = 50;
constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kPanelImage = "#private_table_pause_panel.png";
constexpr const char* kQuestionImage = "#private_table_question.png";
constexpr const char* kTipImage = "#private_table_tip_box.png";
const pf::Color4B kTitleColor{255, 226, 120, 255};
const pf::Color4B kLineColor{255, 255, 255, 255};
const pf::Color4B kTipColor{96, 60, 20, 255};  // dark on the light tip box

pf::LabelPtr newLabel(const std::string& text, float size, const pf::Color4B& colour) {
  LabelParams params;
  params.text = text;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setTextColor(colour);
  return label;
}

pf::NodePtr newPanel() {
  auto panel = pf::Scale9Sprite::create(kPanelImage, pf::Rect(24, 24, 24, 24));
  panel->setContentSize(pf::Size(kPanelWidth, kPanelHeight));
  return panel;
}

}  // namespace

PrivatePauseLayerPtr PrivatePauseLayer::create() {
  auto layer = NodeBase::create<PrivatePauseLayer>();
  layer->initLayout();
  return layer;
}

PrivatePauseLayer::PrivatePauseLayer() {
  // The sprite frames named in this file are looked up by initLayout, so the atlas is added before
  // it runs.
  KitAtlas::addPlist(kAtlas);
  setVisible(false);
}

void PrivatePauseLayer::initLayout() {
  const float width = static_cast<float>(displayTable.width);
  const float height = static_cast<float>(displayTable.height);
  background_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 160));
  background_->setContentSize(pf::Size(width, kBandHeight));
  // On a 720 high display the band's y is 420; showBtn reads it back to place the buttons at 370.
  background_->setPosition(0, height - kBandHeight);
  addChild(background_);
  pausePanel_ = newPausePanel();
  restorePanel_ = newRestorePanel();
  for (const auto& panel : {pausePanel_, restorePanel_}) {
    panel->setPosition(width / 2, kBandHeight / 2);
    background_->addChild(panel, 1);
  }
  restorePanel_->setVisible(false);
}

pf::NodePtr PrivatePauseLayer::newPausePanel() {
  auto panel = newPanel();
  auto title = newLabel(kPauseTitle, kTitleSize, kTitleColor);
  title->setPosition(kPanelWidth / 2, kPanelHeight - 40);
  panel->addChild(title);
  auto first = newLabel(kPauseLine1, kLineSize, kLineColor);
  first->setPosition(kPanelWidth / 2, kPanelHeight / 2);
  panel->addChild(first);
  auto second = newLabel(kPauseLine2, kLineSize, kLineColor);
  second->setPosition(kPanelWidth / 2, kPanelHeight / 2 - 36);
  panel->addChild(second);

  // The question mark follows the second line; its tip hangs from its right, below the
  // first line and clear of the text.
  const pf::Vec2 after(kPanelWidth / 2 + second->getContentSize().width / 2 + 22, kPanelHeight / 2 - 36);
  questionButton_ = ButtonHelper::createScaleButton(pf::Sprite::create(kQuestionImage), 1.06f, pf::Size(36, 36));
  questionButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  questionButton_->setPosition(after);
  questionButton_->setClickedListener([this](VKButton&, bool) { questionOnClicked(); });
  panel->addChild(questionButton_, 2);

  auto tip = pf::Scale9Sprite::create(kTipImage, pf::Rect(16, 16, 16, 16));
  auto tipText = newLabel(kTipText, kTipSize, kTipColor);
  const pf::Size textSize = tipText->getContentSize();
  // The padding is 16 on the left and right of the text and 14 above and below it.
  tip->setContentSize(pf::Size(textSize.width + 32, textSize.height + 28));
  tipText->setPosition(tip->getContentSize().width / 2, tip->getContentSize().height / 2);
  tip->addChild(tipText);
  // Anchored at its top-left corner, the tip grows right and down whatever the length of its text.
  // Its top is at 74 + 12 = 86, below the first line's centre at 110.
  tip->setAnchorPoint(pf::Vec2(0, 1));
  tip->setPosition(after.x + 20, after.y + 12);
  tip->setVisible(false);
  panel->addChild(tip, 3);
  tipBox_ = tip;
  return panel;
}

pf::NodePtr PrivatePauseLayer::newRestorePanel() {
  auto panel = newPanel();
  auto title = newLabel(kRestoreTitle, kTitleSize, kTitleColor);
  title->setPosition(kPanelWidth / 2, kPanelHeight - 40);
  panel->addChild(title);
  auto first = newLabel(kRestoreLine1, kLineSize, kLineColor);
  first->setPosition(kPanelWidth / 2, kPanelHeight / 2);
  panel->addChild(first);
  auto second = newLabel(kRestoreLine2, kLineSize, pf::Color4B(200, 200, 200, 255));
  second->setPosition(kPanelWidth / 2, kPanelHeight / 2 - 36);
  panel->addChild(second);
  return panel;
}

// The reference is to the member itself, so a new button is kept for later calls. Once it exists,
// typeId, title and onClicked are ignored, and its visibility is left to the caller.
VKButtonPtr PrivatePauseLayer::ensureButton(VKButtonPtr& button, int typeId, const char* title,
                                            void (PrivatePauseLayer::*onClicked)()) {
  if (!button) {
    button = ButtonHelper::createButtonWithType(typeId, title);
    button->setClickedListener([this, onClicked](VKButton&, bool) { (this->*onClicked)(); });
    addChild(button, 2);
  }
  return button;
}

// May be called again with another role: a finish button made earlier is hidden and the continue
// button returns to the centre. For the host on a 1280 wide display, the finish button ends at x
// 620 and the continue button starts at 660.
void PrivatePauseLayer::showBtn(bool isHost) {
  setVisible(true);
  setPausePanelVisible(true);
  setRestorePanelVisible(false);
  const float centre = static_cast<float>(displayTable.width) / 2;
  const float y = background_->getPositionY() - kButtonBelow;
  auto resume = ensureButton(continueButton_, kNewYellowButton, kContinueTitle, &PrivatePauseLayer::continueOnClicked);
  resume->setVisible(true);
  if (isHost) {
    auto finish = ensureButton(finishButton_, kNewOrangeButton, kFinishTitle, &PrivatePauseLayer::finishOnClicked);
    finish->setVisible(true);
    finish->setAnchorPoint(pf::Vec2(1, 0.5f));
    finish->setPosition(centre - kButtonGap / 2, y);
    resume->setAnchorPoint(pf::Vec2(0, 0.5f));
    resume->setPosition(centre + kButtonGap / 2, y);
  } else {
    if (finishButton_) finishButton_->setVisible(false);
    resume->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    resume->setPosition(centre, y);
  }
}

void PrivatePauseLayer::setPausePanelVisible(bool visible) { pausePanel_->setVisible(visible); }

void PrivatePauseLayer::setRestorePanelVisible(bool visible) { restorePanel_->setVisible(visible); }

void PrivatePauseLayer::questionOnClicked() {
  // The old timer has to go first: a tip opened at 0 s, closed at 2 s and reopened at 4 s would
  // otherwise vanish at 5 s, after only one second.
  stopActionByTag(kTipHideTag);
  tipBox_->setVisible(!tipBox_->isVisible());
  if (!tipBox_->isVisible()) return;
  auto hide = pf::Sequence::create(
      {pf::DelayTime::create(kTipShowTime), pf::CallFunc::create([this] { tipBox_->setVisible(false); })});
  hide->setTag(kTipHideTag);
  runAction(hide);
}

void PrivatePauseLayer::hideButtons() {
  for (const auto& button : {finishButton_, continueButton_}) {
    // A button that showBtn has not needed yet is null, such as the finish button for a player who
    // was never host.
    if (button) button->setVisible(false);
  }
}

// The view switches before the target is told, so anything the target shows from its handler, for
// instance through showBtn, stands. Without a fitting target the panels still change.
void PrivatePauseLayer::continueOnClicked() {
  hideButtons();
  setPausePanelVisible(false);
  setRestorePanelVisible(true);
  if (auto target = target_.as<PrivatePauseLayerTarget>()) target->pauseLayerContinueOnClicked();
}

// Unlike a continue tap, this leaves the panel and the buttons as they are; what follows is up to
// the target.
void PrivatePauseLayer::finishOnClicked() {
  if (auto target = target_.as<PrivatePauseLayerTarget>()) target->pauseLayerFinishOnClicked();
}

}  // namespace mj
