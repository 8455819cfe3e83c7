#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/user/UserData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Geometry.h"
#include "platform/render/Label.h"

namespace mj {

class AlertFrameNode;

class PlayerInfoCardTarget;

// The player card opened from the leaderboards: head, VIP badge, nickname, sex mark, level and
// region, gold, intimacy, title and equipment, with one add-or-delete friend button kept in step
// with the friend list. Its buttons reach the controller it is shown for (its target); with
// another target they just hide it. It is filled at once from a row's short table and again,
// completely, when the player's record arrives. It opens on the dialog stack like any dialog.
class PlayerInfoAlertLayerBase : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 512;
  static constexpr float kTopBand = 68;
  static constexpr float kBlockHeight = 176;
  static constexpr float kBottomMargin = 32;
  static constexpr float kCellSide = 54;
  static constexpr float kCellStep = 66;  // a cell and the 12 points after it

  // Parameters: isSingle (the gold row counts beans), and optionally a short table `table` or a
  // player record `playerData` to fill the card with at once.
  static std::shared_ptr<PlayerInfoAlertLayerBase> create(const pf::Table& params = pf::Table::object());
  static void registerView();

  // The card's height for the rows shown: 434, 358, 368 or 308.
  static float heightFor(bool equipmentRow, bool buttonRow);
  // Robots have a uid below 1000000, except the own single-play seat.
  static bool isRobotUid(std::int64_t uid);

  void initWithTable(const pf::Table& table);
  void resetData(const std::shared_ptr<UserData>& record);
  void reloadFriendButton();
  void setHeadCellRect(const pf::Rect& rect);

  // The shown player, for the target: no id until a fill gave one.
  virtual std::optional<std::int64_t> getUid() const { return uid_; }
  virtual std::string getNickname() const { return nickname_; }
  virtual bool getIsRobot() const { return isRobot_; }
  bool isOwnCard() const;
  void close(pf::Node* sender = nullptr) override;
  // The card has no closing animation, so both ways remove it at once.
  void hide(bool animated) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::NodePtr& getRootNode() const { return card_; }
  const VKButtonPtr& getAddButton() const { return addButton_; }
  const VKButtonPtr& getDelButton() const { return delButton_; }
  const pf::NodePtr& getVipBadge() const { return vipBadge_; }
  const pf::NodePtr& getEquipRow() const { return equipRow_; }
  const pf::NodePtr& getButtonRow() const { return buttonRow_; }
  const pf::NodePtr& getGrid() const { return grid_; }
  const pf::LabelPtr& getNicknameValue() const { return nicknameValue_; }
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  // The shown value of a row: "level", "gold", "intimacy", "region", or "title" ("未装备" or empty
  // when the title icon shows).
  std::string valueOf(const std::string& row) const;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  // What one fill shows, with the defaults of an absent field already applied.
  struct Fields {
    std::optional<std::int64_t> uid;
    std::string nickname = "-";
    std::string iconUrl;
    int sex = 0;
    int vipLevel = 0;
    std::string level = "-", gold = "-", intimacy = "-", region = "-";
    int titleId = 0;
    std::string sexFlag;
    std::string nicknameColor;
    std::optional<EquipDataList> equips;
  };

  void build(bool single);
  void fill(const Fields& fields);
  void layout();
  void addInfoBlock(float bottom);
  // Adds a row's name and its value box; returns the name label.
  pf::LabelPtr addLabelledRow(const std::string& name, float y, const std::string& value, pf::LabelPtr* valueOut, pf::NodePtr* boxOut);
  void addSexMark(const pf::NodePtr& nicknameBox);
  void addRegion(const pf::NodePtr& levelBox);
  void addTitle(float y);
  void addEquipRow();
  void addButtonRow();
  void onDetail(const BusPayload& msg);
  void tellTarget(void (PlayerInfoCardTarget::*action)(PlayerInfoAlertLayerBase&));

  bool single_ = false;
  std::optional<std::int64_t> uid_;
  std::string nickname_;
  bool isRobot_ = false;
  Fields fields_;
  pf::NodePtr card_, content_;
  std::shared_ptr<AlertFrameNode> frame_;
  VKButtonPtr addButton_, delButton_;
  pf::NodePtr vipBadge_, equipRow_, buttonRow_, grid_, titleNode_;
  pf::LabelPtr nicknameValue_, goldLabel_, levelValue_, goldValue_, intimacyValue_, regionValue_;
};

}  // namespace mj
