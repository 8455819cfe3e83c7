#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/engine/EventListener.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class GameMoreMenu;

// What the more menu reports to its target.
struct GameMoreMenuTarget : public virtual ViewTarget {
  virtual void moreMenuDidClickedExit(GameMoreMenu& menu) { (void)menu; }
  virtual void moreMenuDidClickedHost(GameMoreMenu& menu) { (void)menu; }
  virtual void moreMenuDidClickedSetting(GameMoreMenu& menu) { (void)menu; }
};

// The plus-sign toggle at the table's top right and the menu it slides out to its left: leave the
// table, auto-play and settings. While the menu is open, a touch that begins outside it closes it
// and still reaches what lies beneath; a touch inside it is kept by the menu. Closed, it keeps no
// touch.
class GameMoreMenu : public NodeBase {
 public:
  static constexpr float kItemWidth = 70;
  static constexpr float kItemGap = 5;
  static constexpr float kMargin = 40;
  static constexpr float kMenuWidth = 3 * kItemWidth + 2 * kItemGap + kMargin + kMargin;  // 300
  static constexpr float kFirstItemX = 13;
  static constexpr float kMenuHeight = 65;
  static constexpr float kOpenX = 32;
  static constexpr float kSlideTime = 0.3f;
  static constexpr float kPressedScale = 1.06f;

  template <class Self = GameMoreMenu>
  static std::shared_ptr<Self> create() {
    auto menu = NodeBase::create<Self>();
    menu->initLayout();
    return menu;
  }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  bool getIsOpen() const { return isOpen_; }
  const VKButtonPtr& getRootBtn() const { return rootBtn_; }
  const VKButtonPtr& getExitBtn() const { return exitBtn_; }
  // None in a menu without auto-play.
  const VKButtonPtr& getHostBtn() const { return hostBtn_; }
  const VKButtonPtr& getSettingBtn() const { return settingBtn_; }
  const pf::ClippingRectangleNodePtr& getClipNode() const { return clipNode_; }
  const pf::Scale9SpritePtr& getMenuBg() const { return menuBg_; }

  virtual void rootOnClicked(VKButton& button);
  virtual void exitOnClicked(VKButton& button);
  virtual void hostOnClicked(VKButton& button);
  virtual void settingOnClicked(VKButton& button);
  void showMenu();
  void hideMenu();
  void enabledTuoguan(bool enabled);

 protected:
  virtual void initLayout();
  // The toggle, the clip and the sliding background, wide enough for the menu's items.
  void initStrip();
  // How many items the strip holds; the strip's width follows it.
  virtual int itemCount() const { return 3; }
  float menuWidth() const;
  // The left edge of the item at that place of the strip.
  static float itemX(int index) { return kFirstItemX + index * (kItemWidth + kItemGap); }
  // The exit and settings items at that place of the strip.
  void addExitItem(int index);
  void addSettingItem(int index);
  // A pressed-scale button of the frame on the sliding background, left-aligned at x.
  VKButtonPtr addItem(const std::string& frame, const std::string& disabledFrame, float x);

 private:
  bool touchBegan(const pf::Touch& touch);
  std::shared_ptr<GameMoreMenuTarget> target() const { return target_.as<GameMoreMenuTarget>(); }

  VKButtonPtr rootBtn_, exitBtn_, hostBtn_, settingBtn_;
  pf::ClippingRectangleNodePtr clipNode_;
  pf::Scale9SpritePtr menuBg_;
  pf::TouchListenerPtr touchListener_;
  bool isOpen_ = false;
};

}  // namespace mj
