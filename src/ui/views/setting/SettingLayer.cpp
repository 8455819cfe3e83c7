#include "ui/views/setting/SettingLayer.h"

#include "services/configs/PlatformConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/render/Label.h"

namespace mj {
namespace {

constexpr float kLabelGap = 12;
constexpr float kFontSize = 25;
constexpr pf::Color4B kLabelColor{113, 56, 21, 255};

bool settingOf(const char* key, bool fallback) {
  const pf::Table value = getValue(key, fallback);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

}  // namespace

std::shared_ptr<SettingLayer> SettingLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<SettingLayer>(params);
  layer->initLayout();
  return layer;
}

SettingLayer::SettingLayer(const pf::Table& params) : SettingPanelLayer(params) {}

void SettingLayer::initLayout() {
  addBackground();
  const pf::Size size = getContentSize();
  struct Item {
    const char* label;
    const char* key;
    bool fallback;
    VKSwitchButtonPtr* button;
    float x, y;  // the switch's left edge, the row's middle
  };
  const Item items[] = {
      {"背景音乐", kBgMusicState, true, &musicSwitch_, size.width * 0.25f, size.height * 0.68f},
      {"游戏音效", kSoundState, true, &soundSwitch_, size.width * 0.72f, size.height * 0.68f},
      {"牌局聊天", kChatState, true, &chatSwitch_, size.width * 0.25f, size.height * 0.36f},
      {"单击出牌", kClickDiscard, false, &discardSwitch_, size.width * 0.72f, size.height * 0.36f},
  };
  for (const Item& item : items) {
    auto text = pf::Label::createWithSystemFont(item.label, "", kFontSize);
    text->setTextColor(kLabelColor);
    text->enableOutline(kLabelColor, 1);
    text->setAnchorPoint(pf::Vec2(1, 0.5f));
    text->setPosition(item.x - kLabelGap, item.y);
    addChild(text, 1);
    VKSwitchButtonPtr button = ButtonHelper::createSwitchButton();
    if (!button) continue;
    button->setOn(settingOf(item.key, item.fallback));
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(item.x, item.y);
    const std::string key = item.key;
    button->setChangeValueListener([this, key](VKSwitchButton& changed) { switchDidChangedValue(key, changed.getOn()); });
    addChild(button, 1);
    *item.button = button;
  }
}

// Stored first, so the click sound plays because effects are now on. Every change asks for the
// delayed save, a switch back to the value the page opened with too: while the first change's
// save is pending the request adds no write (that save takes the map as it stands), and once it
// has gone out the file holds the changed value, which only a new save puts right.
void SettingLayer::switchDidChangedValue(const std::string& key, bool on) {
  setValue(key, on);
  if (key == kBgMusicState) {
    if (on) gAudioMgr().resumeBackgroundMusic();
    else gAudioMgr().pauseBackgroundMusic();
  } else if (key == kSoundState) {
    if (on) gAudioMgr().playEffect(std::string("sound/click.") + kAudioFileSuffix);
    else gAudioMgr().stopAllEffect();
  }
}

}  // namespace mj
