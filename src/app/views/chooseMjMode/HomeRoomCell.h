#pragma once
#include <memory>
#include <optional>

#include "app/models/room/RoomData.h"
#include "app/uikit/NodeBase.h"
#include "platform/render/Label.h"

namespace mj {

// One room cell of the chooser's room picker (252 × 178): the room's name, base and admitted range.
// A cell without a room is blank.
class HomeRoomCell : public NodeBase {
 public:
  static constexpr float kWidth = 252;
  static constexpr float kHeight = 178;

  HomeRoomCell();

  // None clears the cell.
  void resetData(const std::optional<RoomData>& room);
  const std::optional<RoomData>& getData() const { return room_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }

 private:
  std::optional<RoomData> room_;
  pf::LabelPtr nameLabel_;
  pf::LabelPtr baseLabel_;
  pf::LabelPtr rangeLabel_;
};
using HomeRoomCellPtr = std::shared_ptr<HomeRoomCell>;

}  // namespace mj
