#pragma once
#include <memory>

#include "ui/views/game/ui/GameMoreMenu.h"

namespace mj {

class PrivateTableMoreMenu;

// What the private more menu reports beyond the common exit and settings.
struct PrivateTableMoreMenuTarget : public virtual ViewTarget {
  // The voice switch has flipped; the menu carries its new state.
  virtual void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) { (void)menu; }
  virtual void gameSettingOnClicked(PrivateTableMoreMenu& menu) { (void)menu; }
};

// The private table's more menu: exit, voice on or off (two pictures in one place, the one of the
// current state shows), room settings and table settings; no auto-play. Every action runs after
// the strip closes. The voice switch is on for every new menu and is not saved.
class PrivateTableMoreMenu : public GameMoreMenu {
 public:
  static constexpr int kItemCount = 4;

  bool getAudioOpen() const { return audioOpen_; }
  const VKButtonPtr& getAudioOnBtn() const { return audioOnBtn_; }
  const VKButtonPtr& getAudioOffBtn() const { return audioOffBtn_; }
  const VKButtonPtr& getGameSettingBtn() const { return gameSettingBtn_; }

  // The voice item: flips the switch and shows the other picture, then tells the target.
  void audioOnClicked(VKButton& button);
  void gameSettingOnClicked(VKButton& button);

 protected:
  friend class GameMoreMenu;  // its create() builds the layout
  void initLayout() override;
  int itemCount() const override { return kItemCount; }

 private:
  std::shared_ptr<PrivateTableMoreMenuTarget> privateTarget() const {
    return target_.as<PrivateTableMoreMenuTarget>();
  }
  void showAudioState();

  VKButtonPtr audioOnBtn_, audioOffBtn_, gameSettingBtn_;
  bool audioOpen_ = true;
};

}  // namespace mj
