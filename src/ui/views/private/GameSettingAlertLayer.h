#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/PrivateFrameNode.h"

namespace mj {

class GameSettingAlertLayer;
using GameSettingAlertLayerPtr = std::shared_ptr<GameSettingAlertLayer>;

// What the target of the setup dialog may offer: the host tapped "确  定" with a complete choice.
// The result is {deposite, playType, gameNum, payType, autopay, roomId}.
class GameSettingConfirmTarget : public virtual ViewTarget {
 public:
  virtual void gameSettingClickedConfirm(GameSettingAlertLayer& dialog, const pf::Table& result) = 0;
};

// What the target of the setup dialog may offer: the host tapped the frame's close button.
class GameSettingCloseTarget : public virtual ViewTarget {
 public:
  virtual void gameSettingClickedClose(GameSettingAlertLayer& dialog) = 0;
};

// The host's choice of a series before it starts: stake, variant, round count and who pays the
// hearts, each a group of radio buttons of which the selected one is disabled. Made with the room's
// setting record {roomId, roundNum, payType, playCost, roundNumberConfig}. Neither the back key nor
// a tap outside closes it; it has no dialog id.
class GameSettingAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr const char* kViewName = "GameSettingAlertLayer";
  static constexpr const char* kTitle = "牌局设定";
  static constexpr const char* kConfirmTitle = "确  定";
  static constexpr const char* kRadioNormalImage = "public_btn_xuan_kong.png";
  static constexpr const char* kRadioOnImage = "public_btn_xuan_on.png";
  // The room whose hall gives the stakes when the record names none.
  static constexpr int kDefaultRoomId = 4021;
  static constexpr int kDefaultPlayCost = 1;
  // The desk seats whose hearts the host pays alone.
  static constexpr int kSeatCount = 4;

  // The four rows of choices, in the order they are built.
  enum Group : std::size_t { kAnte = 0, kPlayType, kGameNum, kPayType, kGroupCount };

  static GameSettingAlertLayerPtr create(const pf::Table& values);
  // Makes the dialog openable by name from the dialog root.
  static void registerView();
  explicit GameSettingAlertLayer(const pf::Table& values);

  // The choice as it stands; none while a group has no selection or the stake has no room of the
  // chosen variant.
  std::optional<pf::Table> getResult() const;

  // "确  定": the result goes to the target; an incomplete choice sends nothing and the dialog stays.
  void confirmOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;

  // The buttons of a group in row order, each tagged with its value.
  const std::vector<VKButtonPtr>& getButtons(Group group) const { return buttons_.at(group); }
  // The selected (disabled) button of a group, none when the group is empty.
  const VKButtonPtr& getSelectedButton(Group group) const { return selected_.at(group); }
  // The value of the selected button of a group.
  std::optional<int> getSelectedValue(Group group) const;
  // Selects the button as a tap does: the previous one of its group is enabled again.
  void selectButton(Group group, const VKButtonPtr& button);
  int getPlayCost() const { return playCost_; }
  void setPlayCost(int cost) { playCost_ = cost; }
  const RichLabelPtr& getAnteTipLabel() const { return anteTipLabel_; }
  const RichLabelPtr& getHeartTipLabel() const { return heartTipLabel_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const PrivateFrameNodePtr& getFrameNode() const { return frame_; }

  // Text builders shared with the round confirmation dialog: a white shadowed row label, a light
  // green shadowed tip, and a radio button showing the text beside its circle.
  static RichLabelPtr createNormalLabel(const std::string& text);
  static RichLabelPtr createTipLabel(const std::string& text);
  static VKButtonPtr createRadioButton(const std::string& text);

 protected:
  // Builds the whole content; a subclass replaces it with its own.
  virtual void initLayout();
  // The titled frame over the dimming layer, centred, holding a content area of the size.
  PrivateFrameNodePtr addFrame(const pf::Size& containerSize, bool showClose);

 private:
  void readValues(const pf::Table& values);
  float addAnteRow(pf::Node& container, float top);
  float addPlayTypeRow(pf::Node& container, float top);
  float addGameNumRow(pf::Node& container, float top);
  float addPayTypeRow(pf::Node& container, float top);
  void addGroupButton(Group group, const VKButtonPtr& button, int value);
  void updateAnteTip();
  void updateHeartTip();

  std::optional<int> roomId_;
  std::optional<int> roundNum_;
  std::optional<int> payType_;
  int playCost_ = kDefaultPlayCost;
  std::vector<int> roundOptions_;

  PrivateFrameNodePtr frame_;
  std::array<std::vector<VKButtonPtr>, kGroupCount> buttons_;
  std::array<VKButtonPtr, kGroupCount> selected_;
  RichLabelPtr anteTipLabel_;
  RichLabelPtr heartTipLabel_;
  VKButtonPtr confirmButton_;
};

}  // namespace mj
