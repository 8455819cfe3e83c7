/*
 * Lays out the friend search: an id box with its button, and below it the result card, spinner,
 * messages and add button. The panel does no searching itself; clicks go to the target, which can
 * read the typed id and drive the display through the show, clear and loading methods. The add
 * button and the tip share one spot, so showing either hides the other. A search that is not ended
 * by stopLoading() within kSearchTimeOut ends itself with a network error.
 */
#include "ui/views/friend/FriendAddPanel.h"

#include <charconv>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/friend/FriendAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

constexpr int kLoadingTag = 831;
const pf::Color4B kTextColor(255, 236, 190, 255);

// These lines start empty and hidden, so each needs both a text and setVisible(true) to appear.
pf::LabelPtr line(float size) {
  auto label = pf::Label::createWithSystemFont("", "", size);
  label->setTextColor(kTextColor);
  label->setVisible(false);
  return label;
}

}  // namespace

// The layout runs inside the constructor, where shared_from_this() is not yet usable, so the click
// listeners capture this and take a shared pointer only when they run.
FriendAddPanel::FriendAddPanel(float height) { build(height); }

void FriendAddPanel::build(float height) {
  // The atlas is registered before the sprites below are created.
  KitAtlas::addPlist(kFriendAtlas);
  setContentSize(pf::Size(kWidth, height));
  const float middle = kWidth / 2;
  EditBoxParams input;
  input.size = pf::Size(226, 40);
  input.bg = "image/public/public_talk_bg_04.png";
  input.placeHolder = "输入好友ID查找";
  input.placeHolderFontSize = 24;
  input.placeHolderFontColor = LabelColor(pf::Color4B(0, 0, 0, 102));
  input.fontSize = 25;
  input.textColor = LabelColor(pf::Color4B(0, 0, 0, 255));
  input.maxLength = 30;
  input.inputMode = pf::EditBoxInputMode::Numeric;
  input.returnType = pf::EditBoxReturnType::Default;
  searchEditBox_ = DisplayHelpers::newEditbox(input);
  searchEditBox_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  searchEditBox_->setPosition(middle - 80, height - 50);
  addChild(searchEditBox_, 1);
  searchButton_ = ButtonHelper::createButtonWithType(kA3GreenButton, "查找好友", std::nullopt, false);
  searchButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  searchButton_->setPosition(middle + 100, height - 50);
  searchButton_->setClickedListener([this](VKButton&, bool) {
    // Holds the panel until the handler returns, even if the target lets go of it during the
    // click.
    auto keep = shared_from_this();
    if (auto target = target_.as<FriendAddPanelTarget>()) target->friendSearchOnClicked();
  });
  addChild(searchButton_, 1);
  addChild(CompatDisplay::newSprite("res/image/public/public_line_b_01.png", pf::Vec2(middle, height - 92)), 1);

  resultLabel_ = line(23);
  resultLabel_->setPosition(middle, height - 122);
  addChild(resultLabel_, 1);
  // Everything below hangs from this height: with a panel 600 high the card is at 388, the error
  // line at 288 and the add button at 238.
  const float cardY = height - 212;
  friendAddCell_ = std::make_shared<FriendAddCell>();
  friendAddCellBtn_ = VKButton::createWithNode(pf::Size(FriendRowFace::kWidth, FriendRowFace::kHeight), friendAddCell_,
                                               nullptr, nullptr, nullptr, nullptr, false);
  friendAddCellBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  friendAddCellBtn_->setPosition(middle, cardY);
  friendAddCellBtn_->setVisible(false);
  friendAddCellBtn_->setClickedListener([this](VKButton&, bool) {
    auto keep = shared_from_this();
    if (auto target = target_.as<FriendAddPanelTarget>()) target->friendAddCellOnClicked();
  });
  addChild(friendAddCellBtn_, 1);
  friendAddCellBg_ = CompatDisplay::newScale9Sprite("#btn_b_03.png", pf::Vec2(middle, cardY),
                                                    pf::Size(FriendRowFace::kWidth, FriendRowFace::kHeight), pf::Rect(16, 16, 32, 32));
  friendAddCellBg_->setVisible(false);
  addChild(friendAddCellBg_, 2);
  loadingImg_ = CompatDisplay::newSprite("#public_load_yuan.png", pf::Vec2(middle, cardY));
  loadingImg_->setVisible(false);
  addChild(loadingImg_, 3);
  errorLabel_ = line(23);
  errorLabel_->setString(kNetworkError);
  errorLabel_->setPosition(middle, cardY - 100);
  addChild(errorLabel_, 1);

  // One position for both the add button and the tip with its background.
  const pf::Vec2 action(middle, cardY - 150);
  friendAddBtn_ = ButtonHelper::createButtonWithType(kNewYellowButton, "加为好友");
  friendAddBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  friendAddBtn_->setPosition(action);
  friendAddBtn_->setVisible(false);
  friendAddBtn_->setClickedListener([this](VKButton&, bool) {
    auto keep = shared_from_this();
    if (auto target = target_.as<FriendAddPanelTarget>()) target->friendAddOnClicked();
  });
  addChild(friendAddBtn_, 1);
  tipBg_ = CompatDisplay::newSprite("#public_friend_fonts_bg.png", action);
  tipBg_->setVisible(false);
  addChild(tipBg_, 1);
  tipLabel_ = pf::Label::createWithSystemFont("", "", 28);
  tipLabel_->setPosition(action);
  tipLabel_->setVisible(false);
  addChild(tipLabel_, 2);
}

// The whole text must be one number that fits 64 bits: an empty box, "12a", " 12" and an
// overflowing number all give no id. A leading minus is accepted, so "-5" gives -5.
std::optional<std::int64_t> FriendAddPanel::typedUid() const {
  const std::string& text = searchEditBox_->getText();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void FriendAddPanel::showTitle(const char* text) {
  resultLabel_->setString(text);
  resultLabel_->setVisible(true);
}

void FriendAddPanel::showMessage(const std::string& text) {
  errorLabel_->setString(text);
  errorLabel_->setVisible(true);
}

// Hides the outcome but leaves the title line and the spinner as they are. The card also keeps its
// record, which is why shownUid() looks at visibility.
void FriendAddPanel::clearResult() {
  for (const pf::NodePtr& node : {pf::NodePtr(friendAddCellBtn_), friendAddCellBg_, pf::NodePtr(friendAddBtn_), tipBg_,
                                  pf::NodePtr(tipLabel_), pf::NodePtr(errorLabel_)}) {
    node->setVisible(false);
  }
}

void FriendAddPanel::startLoading() {
  // Actions left from an earlier search go first; otherwise its timer could cut the new search
  // short and a second rotation would speed up the spinner.
  loadingImg_->stopAllActions();
  // Ten degrees every 0.1 seconds is a full turn in 3.6 seconds.
  loadingImg_->runAction(pf::RepeatForever::create(pf::RotateBy::create(0.1f, 10)));
  // The panel owns the spinner that runs this action, so a strong pointer in the callback would
  // form a cycle while the timer is pending.
  std::weak_ptr<FriendAddPanel> weak = std::static_pointer_cast<FriendAddPanel>(shared_from_this());
  auto timeOut = pf::Sequence::create({pf::DelayTime::create(kSearchTimeOut), pf::CallFunc::create([weak] {
                                         auto panel = weak.lock();
                                         if (!panel) return;
                                         panel->stopLoading();
                                         panel->showMessage(kNetworkError);
                                       })});
  timeOut->setTag(kLoadingTag);
  loadingImg_->runAction(timeOut);
  loadingImg_->setVisible(true);
}

// Stopping all actions cancels the timeout along with the rotation. It has to be called when an
// answer arrives, or the network error would still appear later.
void FriendAddPanel::stopLoading() {
  loadingImg_->setVisible(false);
  loadingImg_->stopAllActions();
}

// An existing friendship takes precedence over a pending application, so a record with both set
// reads as added. The spinner and the error line are not touched here; the caller ends those
// itself.
void FriendAddPanel::showResult(const FriendDataPtr& record, bool applying, bool isFriend) {
  friendAddCell_->reloadView(record);
  friendAddCellBtn_->setVisible(true);
  if (isFriend) {
    showTip(kAdded);
  } else if (applying) {
    showTip(kWaiting);
  } else {
    showAddButton();
  }
}

void FriendAddPanel::showTip(const char* text) {
  friendAddBtn_->setVisible(false);
  tipLabel_->setString(text);
  tipBg_->setVisible(true);
  tipLabel_->setVisible(true);
}

// Undoes showTip(), so the same card can go from a tip back to offering the button.
void FriendAddPanel::showAddButton() {
  tipBg_->setVisible(false);
  tipLabel_->setVisible(false);
  friendAddBtn_->setVisible(true);
}

std::optional<std::int64_t> FriendAddPanel::shownUid() const {
  const FriendDataPtr& record = friendAddCell_->getData();
  // A hidden card can still hold the record of an earlier search, so its id counts only while the
  // card is visible.
  if (!friendAddCellBtn_->isVisible() || !record) return std::nullopt;
  return record->getUid();
}

}  // namespace mj
