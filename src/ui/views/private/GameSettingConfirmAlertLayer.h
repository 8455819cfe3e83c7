#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/LayerColor.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/ConfirmButtonSprite.h"
#include "ui/views/private/GameSettingAlertLayer.h"

namespace mj {

class GameSettingConfirmAlertLayer;
using GameSettingConfirmAlertLayerPtr = std::shared_ptr<GameSettingConfirmAlertLayer>;

// What the target of the round confirmation may offer: the player tapped "同  意". The target
// checks hearts, gold and debt and closes the dialog once they pass.
class GameSettingConfirmAgreeTarget : public virtual ViewTarget {
 public:
  virtual void gameSettingConfirmConfirmClicked(GameSettingConfirmAlertLayer& dialog) = 0;
};

// What the target of the round confirmation may offer: the player tapped "拒  绝".
class GameSettingConfirmRefuseTarget : public virtual ViewTarget {
 public:
  virtual void gameSettingConfirmRefuseClicked(GameSettingConfirmAlertLayer& dialog) = 0;
};

// A seated player's answer to the host's setting: the stake with its gold requirement, the variant,
// the round count and who pays the hearts, with a red warning where the player's gold or hearts
// fall short, and the box that lets missing hearts be bought with diamonds. Made with the room's
// setting record {roomId, roundNum, payType, playCost, isGoldEnough, isHeartEnough}. Neither the
// back key nor a tap outside closes it: only the target does, after an answer.
class GameSettingConfirmAlertLayer : public GameSettingAlertLayer {
 public:
  static constexpr const char* kRefuseTitle = "拒  绝";
  static constexpr const char* kAgreeTitle = "同  意";
  static constexpr const char* kCautionImage = "icon_red_caution.png";
  // Shown when the setting names no room of the room table.
  static constexpr long long kDefaultBase = 50;
  static constexpr const char* kDefaultHallName = "二人麻将";
  static constexpr int kDefaultRoundNum = 8;
  // Every player pays his own share of hearts.
  static constexpr int kEachPays = 1;
  // Whether series settings make each seated player pay his share; any other pay type, or none,
  // is the host paying for the table.
  static bool eachPays(const pf::Table& settings);

  static GameSettingConfirmAlertLayerPtr create(const pf::Table& values);
  explicit GameSettingConfirmAlertLayer(const pf::Table& values);

  // The row texts for a setting, as the dialog shows them.
  static std::string baseText(long long base);
  static std::string minText(long long min);
  static std::string hallText(const std::string& hallName);
  static std::string roundText(int roundNum);
  static std::string payText(bool eachPays);
  static std::string payTipText(bool eachPays, std::int64_t heartsEach);
  // A red warning led by the caution icon.
  static std::string warningText(const std::string& text);

  void agreeOnClicked();
  void refuseOnClicked();
  // Flips the auto-buy box; nothing is sent.
  void autoPayOnClicked();

  // The auto-buy box (the setup dialog's "确  定" button of the same name is not built here).
  const ConfirmButtonSpritePtr& getConfirmButton() const { return confirmButton_; }
  void setConfirmButton(const ConfirmButtonSpritePtr& box) { confirmButton_ = box; }
  bool getIsGoldEnough() const { return isGoldEnough_; }
  void setIsGoldEnough(bool enough) { isGoldEnough_ = enough; }
  bool getIsHeartEnough() const { return isHeartEnough_; }
  void setIsHeartEnough(bool enough) { isHeartEnough_ = enough; }
  std::int64_t getTargetGold() const { return targetGold_; }
  void setTargetGold(std::int64_t gold) { targetGold_ = gold; }
  std::int64_t getTargetHeart() const { return targetHeart_; }
  void setTargetHeart(std::int64_t hearts) { targetHeart_ = hearts; }

  // The grey panel under the rows.
  const pf::LayerColorPtr& getPanel() const { return panel_; }
  const RichLabelPtr& getBaseLabel() const { return baseLabel_; }
  const RichLabelPtr& getMinTipLabel() const { return minTipLabel_; }
  // None when the player's gold suffices.
  const RichLabelPtr& getGoldWarningLabel() const { return goldWarningLabel_; }
  const RichLabelPtr& getHallLabel() const { return hallLabel_; }
  const RichLabelPtr& getRoundLabel() const { return roundLabel_; }
  const RichLabelPtr& getPayLabel() const { return payLabel_; }
  const RichLabelPtr& getPayTipLabel() const { return payTipLabel_; }
  // None when the hearts suffice or the host pays.
  const RichLabelPtr& getHeartWarningLabel() const { return heartWarningLabel_; }
  const VKButtonPtr& getAutoPayButton() const { return autoPayButton_; }
  const RichLabelPtr& getAutoPayLabel() const { return autoPayLabel_; }
  const RichLabelPtr& getAutoPayNoteLabel() const { return autoPayNoteLabel_; }
  const VKButtonPtr& getRefuseButton() const { return refuseButton_; }
  const VKButtonPtr& getAgreeButton() const { return agreeButton_; }

 protected:
  void initLayout() override;

 private:
  void readSetting(const pf::Table& values);
  void addPanel(pf::Node& container);
  void addBaseRow(pf::Node& container, float y);
  void addHallRow(pf::Node& container, float y);
  void addRoundRow(pf::Node& container, float y);
  void addPayRow(pf::Node& container, float y);
  void addAutoPayRow(pf::Node& container, float y);
  void addButtons(pf::Node& container);
  RichLabelPtr addLabel(pf::Node& container, const RichLabelPtr& label, float x, float y);

  long long base_ = kDefaultBase;
  std::optional<long long> min_;
  std::string hallName_ = kDefaultHallName;
  int roundNum_ = kDefaultRoundNum;
  bool eachPays_ = true;
  std::int64_t playCost_ = 0;
  bool isGoldEnough_ = true;
  bool isHeartEnough_ = true;
  std::int64_t targetGold_ = 0;
  std::int64_t targetHeart_ = 0;

  ConfirmButtonSpritePtr confirmButton_;
  pf::LayerColorPtr panel_;
  RichLabelPtr baseLabel_;
  RichLabelPtr minTipLabel_;
  RichLabelPtr goldWarningLabel_;
  RichLabelPtr hallLabel_;
  RichLabelPtr roundLabel_;
  RichLabelPtr payLabel_;
  RichLabelPtr payTipLabel_;
  RichLabelPtr heartWarningLabel_;
  VKButtonPtr autoPayButton_;
  RichLabelPtr autoPayLabel_;
  RichLabelPtr autoPayNoteLabel_;
  VKButtonPtr refuseButton_;
  VKButtonPtr agreeButton_;
};

}  // namespace mj
