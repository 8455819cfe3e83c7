/*
 * Lays out the private table's menu strip and turns taps on its own items into calls on the menu's
 * target. Both voice pictures lead to one handler, which flips the flag, swaps the pictures and
 * then reports, so the target can read the new state from the menu it is given.
 */
#include "ui/views/private/table/PrivateTableMoreMenu.h"

#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/private_layers.plist";

}  // namespace

void PrivateTableMoreMenu::initLayout() {
  KitAtlas::addPlist(kAtlas);
  initStrip();
  addExitItem(0);
  audioOnBtn_ = addItem("private_layers_voice_on.png", "", itemX(1));
  audioOnBtn_->setClickedListener([this](VKButton& button, bool) { audioOnClicked(button); });
  audioOffBtn_ = addItem("private_layers_voice_off.png", "", itemX(1));
  audioOffBtn_->setClickedListener([this](VKButton& button, bool) { audioOnClicked(button); });
  gameSettingBtn_ = addItem("private_layers_room_set.png", "", itemX(2));
  gameSettingBtn_->setClickedListener([this](VKButton& button, bool) { gameSettingOnClicked(button); });
  addSettingItem(3);
  // Has to follow the creation of both voice buttons, since it dereferences them; audioOpen_
  // starts as true, so the on picture shows first.
  showAudioState();
}

void PrivateTableMoreMenu::audioOnClicked(VKButton& /*button*/) {
  hideMenu();
  audioOpen_ = !audioOpen_;
  showAudioState();
  if (auto menuTarget = privateTarget()) menuTarget->tableMoreMenuDidClickedAudio(*this);
}

void PrivateTableMoreMenu::gameSettingOnClicked(VKButton& /*button*/) {
  hideMenu();
  if (auto menuTarget = privateTarget()) menuTarget->gameSettingOnClicked(*this);
}

void PrivateTableMoreMenu::showAudioState() {
  audioOnBtn_->setVisible(audioOpen_);
  audioOffBtn_->setVisible(!audioOpen_);
}

}  // namespace mj
