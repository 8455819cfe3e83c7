#pragma once
#include <memory>
#include <vector>

#include "services/models/hall/HallData.h"
#include "services/models/room/RoomData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/room/HallOnlineNumNode.h"
#include "ui/views/room/RoomSmallCell.h"
#include "platform/render/Label.h"

namespace mj {

class RoomSmallPickerLayer;

// What the picker's target may offer; each is called only when the target has it.
struct RoomPickerSelectTarget : public virtual ViewTarget {
  virtual void roomPickerDidSelectedRoom(RoomSmallPickerLayer& picker, const RoomData* room) = 0;
};
struct RoomPickerStartTarget : public virtual ViewTarget {
  virtual void roomPickerDidClickedStart(RoomSmallPickerLayer& picker) = 0;
};
struct RoomPickerQuestionTarget : public virtual ViewTarget {
  virtual void questionOnClicked(RoomSmallPickerLayer& picker) = 0;
};

// The room picker of one hall: a screen-wide panel sliding up from the bottom with one card per
// room in rows of three, the hall's name and detail, a rules button and a quick-start button. It
// holds its hall and rooms from creation on. While it slides in (0.2 s) outside taps and the back
// key are held back; closing slides it down in 0.1 s.
class RoomSmallPickerLayer : public AlertLayerBase {
 public:
  static constexpr float kPanelHeight = 436;
  static constexpr int kColumns = 3;
  static constexpr float kColumnSpace = 40;
  static constexpr float kRowSpace = 35;
  static constexpr float kGridWidth = kColumns * RoomSmallCell::kWidth + (kColumns - 1) * kColumnSpace;
  static constexpr float kGridTop = 28;
  static constexpr float kPressScale = 1.06f;
  static constexpr float kDetailWidth = 643;
  static constexpr float kQuickStartScale = 0.8f;

  // Builds the picker of the hall, ready to push on the dialog stack.
  static std::shared_ptr<RoomSmallPickerLayer> create(const HallData& hall);
  explicit RoomSmallPickerLayer(const HallData& hall);

  const HallData& getData() const { return hall_; }
  const std::vector<RoomData>& getDataSource() const { return rooms_; }
  // Single play shows the "单机模式" badge under the hall name, online play the hall's count.
  void reloadOnlineNum(bool isSingle);

  const pf::NodePtr& getPanel() const { return panel_; }
  const std::vector<VKButtonPtr>& getRoomButtons() const { return roomButtons_; }
  const std::vector<RoomSmallCellPtr>& getRoomCells() const { return roomCells_; }
  const VKButtonPtr& getQuestionButton() const { return questionButton_; }
  const VKButtonPtr& getQuickStartButton() const { return quickStartButton_; }
  const pf::LabelPtr& getDetailLabel() const { return detailLabel_; }
  const HallOnlineNumNodePtr& getOnlineNumNode() const { return onlineNumNode_; }
  // Rows of the room grid: ceiling(rooms / 3).
  int getRowCount() const;
  // The centre of the i-th room card (from 1) in the panel.
  pf::Vec2 roomCellCentre(int index) const;

  void show(bool holdInput = false, float delay = 0) override;
  void hide(bool animated) override;

 private:
  void build();
  void addRoomGrid();
  void addHallInfo();
  void addQuickStart();

  HallData hall_;
  std::vector<RoomData> rooms_;
  pf::NodePtr panel_;
  pf::NodePtr nameImage_;
  std::vector<VKButtonPtr> roomButtons_;
  std::vector<RoomSmallCellPtr> roomCells_;
  VKButtonPtr questionButton_;
  VKButtonPtr quickStartButton_;
  pf::LabelPtr detailLabel_;
  HallOnlineNumNodePtr onlineNumNode_;
};
using RoomSmallPickerLayerPtr = std::shared_ptr<RoomSmallPickerLayer>;

}  // namespace mj
