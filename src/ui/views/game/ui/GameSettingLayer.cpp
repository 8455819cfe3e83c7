/*
 * Shows four switches, each tied to one key of the local data. initLayout walks a table that joins
 * a label and key to a default, a listener method and the field that receives the switch, so a new
 * setting needs a row there. A change is stored in memory and saved later; music and sound also
 * act on the audio manager at once. The frame's close button ends in close, which leaves the
 * closing to a fitting target and otherwise hides the dialog.
 */
#include "ui/views/game/ui/GameSettingLayer.h"

#include "services/configs/PlatformConfig.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/render/Label.h"

namespace mj {
namespace {

constexpr float kItemWidth = 300;
constexpr float kItemHeight = 60;
constexpr float kSplitX = 130;
constexpr pf::Color4B kLabelColor{113, 56, 21, 255};

// A stored switch; absent keys take the setting's default.
bool settingOf(const char* key, bool fallback) {
  const pf::Table& data = VKData();
  // A value of another type, such as the number 1, also gives the default.
  if (!data.is_object() || !data.contains(key) || !data[key].is_boolean()) return fallback;
  return data[key].get<bool>();
}

void storeSetting(const char* key, bool on) {
  // Data that isn't an object is replaced by an empty one, which drops whatever it held.
  if (!VKData().is_object()) VKData() = pf::Table::object();
  VKData()[key] = on;
  saveVKDataLater();
}

}  // namespace

GameSettingLayer::GameSettingLayer(const pf::Table& params) : AlertLayerBase(params) { setEnableOutside(true); }

void GameSettingLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto frame = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // shared_from_this needs an owning shared_ptr, so initLayout runs from create and not from the
  // constructor.
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame, 0);

  struct Item {
    const char* label;
    const char* key;
    bool fallback;
    void (GameSettingLayer::*listener)(VKSwitchButton&);
    VKSwitchButtonPtr* button;
    float x, y;
  };
  // The positions are item centres: 300 wide at x 180 and 504 covers 30 to 330 and 354 to 654.
  // Single-tap discard is the one setting that starts off.
  const Item items[] = {
      {"背景音乐", kBgMusicState, true, &GameSettingLayer::backgroundMusicDidChangedValue, &musicSwitch_, 180, 270},
      {"游戏音效", kSoundState, true, &GameSettingLayer::soundDidChangedValue, &soundSwitch_, 504, 270},
      {"牌局聊天", kChatState, true, &GameSettingLayer::chatDidChangedValue, &chatSwitch_, 180, 130},
      {"单击出牌", kClickDiscard, false, &GameSettingLayer::discardModelDidChangedValue, &discardSwitch_, 504, 130},
  };
  for (const Item& item : items) {
    auto node = newItemNode(item.label, settingOf(item.key, item.fallback),
                            [this, listener = item.listener](VKSwitchButton& button) { (this->*listener)(button); },
                            *item.button);
    node->setPosition(item.x, item.y);
    root->addChild(node, 1);
  }
}

// The new switch is handed back through button, which is one of the dialog's fields. If none is
// made, the item shows its label alone.
pf::NodePtr GameSettingLayer::newItemNode(const std::string& label, bool value,
                                          std::function<void(VKSwitchButton&)> listener, VKSwitchButtonPtr& button) {
  auto node = pf::Node::create();
  node->setContentSize(pf::Size(kItemWidth, kItemHeight));
  node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto text = pf::Label::createWithSystemFont(label, "", 25);
  text->setTextColor(kLabelColor);
  text->enableOutline(kLabelColor, 1);  // bold
  text->setAnchorPoint(pf::Vec2(1, 0.5f));
  text->setPosition(kSplitX, kItemHeight / 2);
  node->addChild(text);
  button = ButtonHelper::createSwitchButton();
  if (button) {
    // Set before the listener is attached, so showing the stored value can't write it back.
    button->setOn(value);
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(kSplitX, kItemHeight / 2);
    button->setChangeValueListener(std::move(listener));
    node->addChild(button);
  }
  return node;
}

void GameSettingLayer::backgroundMusicDidChangedValue(VKSwitchButton& button) {
  storeSetting(kBgMusicState, button.getOn());
  if (button.getOn()) gAudioMgr().resumeBackgroundMusic();
  else gAudioMgr().pauseBackgroundMusic();
}

void GameSettingLayer::soundDidChangedValue(VKSwitchButton& button) {
  // Stored first, so anything that reads the setting while the click plays sees the new value.
  storeSetting(kSoundState, button.getOn());
  if (button.getOn()) gAudioMgr().playEffect(std::string("sound/click.") + kAudioFileSuffix);
  else gAudioMgr().stopAllEffect();
}

void GameSettingLayer::chatDidChangedValue(VKSwitchButton& button) { storeSetting(kChatState, button.getOn()); }

void GameSettingLayer::discardModelDidChangedValue(VKSwitchButton& button) {
  storeSetting(kClickDiscard, button.getOn());
}

void GameSettingLayer::close(pf::Node* /*sender*/) {
  // The target or hide may drop the last reference to the dialog while this method is still
  // running.
  const auto keepAlive = shared_from_this();
  if (auto closer = target_.as<GameSettingLayerTarget>()) closer->tableSettingClickedClose(*this);
  else hide(true);
}

void GameSettingLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { close(); }

}  // namespace mj
