#pragma once
#include <memory>
#include <string>

#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/ConfirmButtonSprite.h"
#include "ui/views/private/PrivateSettingPageLayer.h"

namespace mj {

class PrivateGameInfoLayer;
using PrivateGameInfoLayerPtr = std::shared_ptr<PrivateGameInfoLayer>;

// The room settings page every player sees: the current series setting (stake, minimum gold, game
// type, rounds and what they cost in hearts) and the player's own options, auto-buy of missing
// hearts and, for the host alone to change, whether entering players take a seat at once. Made
// with {size, data: {isHost, settingData, playCost}}; each tap reports to the target (the dialog).
class PrivateGameInfoLayer : public PrivateSettingPageLayer {
 public:
  static constexpr const char* kViewName = "PrivateGameInfoLayer";
  // The room whose stake and minimum show when the setting names none.
  static constexpr int kDefaultRoomId = 4021;
  static constexpr int kDefaultPlayCost = 1;

  static PrivateGameInfoLayerPtr create(const pf::Table& params);
  explicit PrivateGameInfoLayer(const pf::Table& params);

  // The name of a game type on this page; "未知" for a type it does not know.
  static std::string gameTypeName(int gameType);

  // 0 while the seat box is ticked, 1 otherwise.
  int getEnterRoomAuth() const;
  bool getAutoPay() const;
  // The auto-pay flag of a setting, sent as a boolean or a number; on when absent.
  static bool autoPayOf(const pf::Table& settingData);

  const ConfirmButtonSpritePtr& getConfirmButton() const { return confirmButton_; }
  void setConfirmButton(const ConfirmButtonSpritePtr& box) { confirmButton_ = box; }
  const ConfirmButtonSpritePtr& getConfirmAutoSeatButton() const { return confirmAutoSeatButton_; }
  void setConfirmAutoSeatButton(const ConfirmButtonSpritePtr& box) { confirmAutoSeatButton_ = box; }
  // The tap areas of the two boxes; the seat box has none for a player who is not the host.
  const VKButtonPtr& getAutoPayButton() const { return autoPayButton_; }
  const VKButtonPtr& getAutoSeatButton() const { return autoSeatButton_; }
  const RichLabelPtr& getBaseLabel() const { return baseLabel_; }
  const RichLabelPtr& getMinLabel() const { return minLabel_; }
  const RichLabelPtr& getPlayTypeLabel() const { return playTypeLabel_; }
  const RichLabelPtr& getRoundLabel() const { return roundLabel_; }
  const RichLabelPtr& getHeartLabel() const { return heartLabel_; }

  void autoPayOnClicked();
  void autoSeatOnClicked();

 private:
  void initLayout();
  void addSettingPanel(float top);
  void addOtherPanel(float top);
  VKButtonPtr addCheckBox(const ConfirmButtonSpritePtr& box, const std::string& text, float y, bool tappable);

  bool isHost_ = false;
  int playCost_ = kDefaultPlayCost;

  ConfirmButtonSpritePtr confirmButton_;
  ConfirmButtonSpritePtr confirmAutoSeatButton_;
  VKButtonPtr autoPayButton_;
  VKButtonPtr autoSeatButton_;
  RichLabelPtr baseLabel_;
  RichLabelPtr minLabel_;
  RichLabelPtr playTypeLabel_;
  RichLabelPtr roundLabel_;
  RichLabelPtr heartLabel_;
};

}  // namespace mj
