#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/user/UserData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/friend/PlayerInfoAlertTargets.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Geometry.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Label.h"

namespace mj {

// The player card of the tables and the friends window, 515 wide and built once from a player
// record: head, VIP badge, nickname, sex, level and region, gold or beans, intimacy, title or arena
// level, equipment, and up to three action buttons chosen by its creator. Each button hides the
// card first and then passes the action on; the card sends nothing itself.
class PlayerInfoAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 515;
  static constexpr float kSlotStep = 150;
  static constexpr float kItemScale = 0.7f;
  static constexpr float kNicknameWidth = 135;
  // Kept free under the top edge of the screen when a card beside a head grows upwards.
  static constexpr float kTopMargin = 44;

  // The creator's parameters (see the table of flags in the code's readers); `record` is the player
  // shown, or made from the parameter playerData when not given.
  static std::shared_ptr<PlayerInfoAlertLayer> create(const pf::Table& params, std::shared_ptr<UserData> record = nullptr);
  PlayerInfoAlertLayer(const pf::Table& params, std::shared_ptr<UserData> record);
  static void registerView();

  // The card's height: 380, 280 at a single-player table, 444 with equipment, 60 less without buttons.
  static float heightFor(bool single, bool hasEquipment, bool hasButtons);
  // The x offsets from the card's middle of `count` items a step apart: middle, right, left, two right…
  static std::vector<float> itemOffsets(int count, float step);
  // The lower-left corner of a card of that size beside a rectangle on a screen of that size: on
  // the rectangle's roomier side, growing up or down towards the roomier half.
  static pf::Vec2 cardOrigin(const pf::Rect& head, const pf::Size& card, const pf::Size& screen);

  const pf::Table& getData() const { return params_; }
  const std::shared_ptr<UserData>& getPlayerData() const { return record_; }
  // The shown player, for the target: none without a record; the robot flag is the record's own.
  std::optional<std::int64_t> getUid() const;
  std::string getNickname() const;
  bool getIsRobot() const;
  void setRootNodePosition(float x, float y);
  void setHeadCellRect(const pf::Rect& rect);
  // A block layer of the creator's colour keeps that colour's alpha instead of the dialogs' shade.
  void show(bool holdInput = false, float delay = 0) override;
  void close(pf::Node* sender = nullptr) override;
  void blockLayerDidClicked(BlockLayer& layer) override;

  const pf::NodePtr& getRootNode() const { return card_; }
  // The head picture's rounded-square clip; the picture is its child.
  const pf::ClippingNodePtr& getHeadClip() const { return headClip_; }
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  VKButtonPtr buttonTitled(const std::string& title) const;
  // The gold row's label: "金    币", or "金    豆" at a single-player table.
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  const pf::LabelPtr& getNicknameValue() const { return nicknameValue_; }
  const pf::NodePtr& getVipBadge() const { return vipBadge_; }
  const pf::NodePtr& getTitleRow() const { return titleRow_; }
  const pf::NodePtr& getIntimacyRow() const { return intimacyRow_; }
  const std::vector<pf::NodePtr>& getItemCells() const { return itemCells_; }

 protected:
  // Builds the whole card once; a creator calls it right after construction.
  void build();

 private:
  bool flag(const char* key) const;
  void addVipBadge(int vip, float height);
  // The card's own area takes every touch on it, so nothing under it reacts.
  void holdTouchesOnCard();
  void addRows(float height);
  pf::NodePtr addRow(const std::string& label, float fromTop, const std::string& value);
  void addItems(float height, bool hasButtons);
  void addButtons();
  // A button named `title`; its face shows `markup` (rich text) when one is given.
  VKButtonPtr addButton(int type, const std::string& title, float x, void (PlayerInfoAlertTarget::*action)(PlayerInfoAlertLayer&),
                        const std::string& markup = "");

  pf::Table params_;
  std::optional<std::uint8_t> blockOpacity_;
  std::shared_ptr<UserData> record_;
  pf::NodePtr card_;
  pf::ClippingNodePtr headClip_;
  std::vector<VKButtonPtr> buttons_;
  pf::LabelPtr goldLabel_, nicknameValue_;
  pf::LabelPtr goldName_;  // the label of the row made last
  pf::NodePtr vipBadge_, titleRow_, intimacyRow_;
  std::vector<pf::NodePtr> itemCells_;
};

}  // namespace mj
