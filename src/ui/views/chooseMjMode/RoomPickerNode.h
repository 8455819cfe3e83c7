#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "services/models/hall/HallData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/chooseMjMode/HomeRoomCell.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class RoomPickerNode;

// What the chooser's room picker calls; each is called only when the target has it.
struct HomeRoomMenuTarget : public virtual ViewTarget {
  virtual void homeRoomMenuDidClickedCell(RoomPickerNode& picker, VKButton& button) = 0;
};
struct QuickStartTarget : public virtual ViewTarget {
  virtual void quickStartDidClicked(const HallData& hall, VKButton& button) = 0;
};
struct RuleQuestionTarget : public virtual ViewTarget {
  virtual void questionOnClicked(int gameRuleTabId, VKButton& button) = 0;
};

// The chooser's room picker of one hall: six room cells in two rows of three on a framed list, the
// hall's logo, name and detail, a rules button and a quick-start button. Cells beyond the hall's
// rooms are hidden and disabled. Switching halls reuses the same cells.
class RoomPickerNode : public NodeBase {
 public:
  static constexpr int kCellCount = 6;
  static constexpr float kListWidth = 836;
  static constexpr float kListHeight = 416;
  static constexpr float kPressScale = 1.06f;
  static constexpr float kQuickStartScale = 0.9f;
  static constexpr std::uint8_t kDetailOpacity = 199;

  // {modeType, modeLogo, modeFont}.
  explicit RoomPickerNode(const pf::Table& params);

  void resetData(int hallId, const std::optional<std::string>& logo, const std::optional<std::string>& name);

  const std::optional<HallData>& getHallData() const { return hall_; }
  const pf::SpritePtr& getModeLogo() const { return modeLogo_; }
  const pf::SpritePtr& getModeFont() const { return modeFont_; }
  const VKButtonPtr& getQuickStartBtn() const { return quickStartBtn_; }
  const VKButtonPtr& getQuestionBtn() const { return questionBtn_; }
  const pf::NodePtr& getListArea() const { return listArea_; }
  const std::array<VKButtonPtr, kCellCount>& getRoomButtons() const { return roomButtons_; }
  HomeRoomCell& cellOf(int index) const { return *cells_[index]; }
  const pf::LabelPtr& getDetailLabel() const { return detailLabel_; }

 private:
  void addList();
  void addHeader();
  void showRooms();
  static void setFrame(pf::Sprite& sprite, const std::optional<std::string>& frame);

  std::optional<HallData> hall_;
  pf::NodePtr listArea_;
  pf::SpritePtr modeLogo_;
  pf::SpritePtr modeFont_;
  VKButtonPtr questionBtn_;
  VKButtonPtr quickStartBtn_;
  pf::LabelPtr detailLabel_;
  std::array<VKButtonPtr, kCellCount> roomButtons_;
  std::array<HomeRoomCellPtr, kCellCount> cells_;
};
using RoomPickerNodePtr = std::shared_ptr<RoomPickerNode>;

}  // namespace mj
