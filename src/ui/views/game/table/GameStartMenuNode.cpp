/*
 * Lays out four buttons around the node's own centre and passes taps to the target. They are all
 * created hidden, and each arrangement then sets every one of them, because hiding the menu hides
 * the node and leaves the buttons' own flags alone. The up-room button is tied to a stored room,
 * which the target reads back when it is tapped.
 */
#include "ui/views/game/table/GameStartMenuNode.h"

#include "services/configs/ButtonIdConfig.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

// Offsets from the centre: three buttons stand at -195, 0 and 195, two at -150 and 150.
constexpr float kThreeApart = 195;  // up-room, change table and start
constexpr float kTwoApart = 150;    // two buttons either side of the centre

}  // namespace

void GameStartMenuNode::initLayout(const pf::Table& /*params*/) {
  beginBtn_ = newButton(kNewYellowButton, kBeginTitle);
  changeBtn_ = newButton(kNewGreenButton, kChangeTitle);
  changeBtn2_ = newButton(kNewYellowButton, kChange2Title);
  upRoomBtn_ = newButton(kNewYellowButton, kUpRoomTitle);
  if (beginBtn_) beginBtn_->onButtonClicked([this](VKButton&, bool) { beginOnClicked(); });
  if (changeBtn_) changeBtn_->onButtonClicked([this](VKButton&, bool) { changeOnClicked(); });
  // Both change buttons end in the same call, so the target cannot tell from it which one was
  // tapped.
  if (changeBtn2_) changeBtn2_->onButtonClicked([this](VKButton&, bool) { changeOnClicked(); });
  if (upRoomBtn_) upRoomBtn_->onButtonClicked([this](VKButton& button, bool) { upRoomOnClicked(button); });
}

VKButtonPtr GameStartMenuNode::newButton(int typeId, const char* title) {
  auto button = ButtonHelper::createButtonWithType(typeId, title);
  // A button that cannot be made stays null; place and the wiring above skip it.
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(0, 0);
  button->setVisible(false);
  addChild(button, kButtonZ);
  return button;
}

void GameStartMenuNode::place(const VKButtonPtr& button, bool shown, float x) {
  if (!button) return;
  button->stopAllActions();  // a pending delayed show must not bring it back
  button->setVisible(shown);
  if (shown) button->setPosition(x, 0);
}

void GameStartMenuNode::placeUpRoom(const std::optional<pf::Table>& room, float x) {
  upRoomData_ = room;
  // x matters only with a room, since place does not move a button it hides.
  place(upRoomBtn_, room.has_value(), x);
}

void GameStartMenuNode::showAllItem(const std::optional<pf::Table>& room) {
  setVisible(true);
  place(changeBtn2_, false, 0);
  if (room) {
    placeUpRoom(room, -kThreeApart);
    place(changeBtn_, true, 0);
    place(beginBtn_, true, kThreeApart);
  } else {
    placeUpRoom(room, 0);
    place(changeBtn_, true, -kTwoApart);
    place(beginBtn_, true, kTwoApart);
  }
}

void GameStartMenuNode::showOnlyStartItem(const std::optional<pf::Table>& room) {
  setVisible(true);
  place(changeBtn_, false, 0);
  place(changeBtn2_, false, 0);
  placeUpRoom(room, -kTwoApart);
  // Start moves to the centre when it stands alone, and to 150 when the up-room button takes -150.
  place(beginBtn_, true, room ? kTwoApart : 0);
}

void GameStartMenuNode::showOnlyChangeItem() {
  setVisible(true);
  place(changeBtn_, false, 0);
  place(beginBtn_, false, 0);
  placeUpRoom(std::nullopt, 0);
  // Hiding first also stops an earlier delayed show, so each call starts the wait again: calls at
  // 0 s and 1 s show the button at 3 s. It needs no x, because no arrangement moves it from the
  // centre where it was created.
  place(changeBtn2_, false, 0);
  if (changeBtn2_) changeBtn2_->runAction(pf::Sequence::create({pf::DelayTime::create(kChangeOpponentDelay), pf::Show::create()}));
}

void GameStartMenuNode::hideItem() { setVisible(false); }

void GameStartMenuNode::beginOnClicked() {
  // Without a target of this type the tap is dropped.
  if (auto target = target_.as<GameStartMenuNodeCallback>()) target->startMenuNodeDidClickedBegin(*this);
}

void GameStartMenuNode::changeOnClicked() {
  if (auto target = target_.as<GameStartMenuNodeCallback>()) target->startMenuNodeDidClickedChange(*this);
}

void GameStartMenuNode::upRoomOnClicked(VKButton& button) {
  if (auto target = target_.as<GameStartMenuNodeCallback>()) target->startMenuNodeDidClickedUpRoom(*this, button);
}

}  // namespace mj
