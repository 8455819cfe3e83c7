#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/room/RoomData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"

namespace mj {

// One room card of the room picker: the room's name, its base score and the admitted range of beans
// or gold. The unit follows the room's own record, not the screen's mode.
class RoomSmallCell : public NodeBase {
 public:
  static constexpr float kWidth = 296;
  static constexpr float kHeight = 130;

  RoomSmallCell();

  void resetData(const RoomData& room);
  const std::optional<RoomData>& getData() const { return room_; }

  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getBaseLabel() const { return baseLabel_; }
  const pf::LabelPtr& getRangeLabel() const { return rangeLabel_; }

  // "底分100金豆".
  static std::string baseText(const RoomData& room);
  // "1000-50000金豆", or "80000金豆以上" for a room without a ceiling (max < 0).
  static std::string rangeText(const RoomData& room);

 private:
  std::optional<RoomData> room_;
  pf::LabelPtr nameLabel_;
  pf::LabelPtr baseLabel_;
  pf::LabelPtr rangeLabel_;
};
using RoomSmallCellPtr = std::shared_ptr<RoomSmallCell>;

}  // namespace mj
