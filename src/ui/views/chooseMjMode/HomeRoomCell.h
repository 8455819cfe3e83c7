#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/room/RoomData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Sprite.h"

namespace mj {

// The face of one room of a hall: its frame, its name, the base score (logo and digit images, or
// words when the room names no digit images) and the gold range of the room behind the small gold
// icon.
class HomeRoomCell : public NodeBase {
 public:
  static constexpr float kWidth = 252;
  static constexpr float kHeight = 178;
  static constexpr const char* kRangeFormat = "<img src='res/image/icon/icon_small_gold.png' scale=0.6 /> %s";

  explicit HomeRoomCell(const pf::Size& size = pf::Size(kWidth, kHeight));

  // 万 above 9999, 千 above 999, else the value itself; the quotient in its shortest form.
  static std::string tranferValue(long long value);
  // The room's minimum, then "以上" without an upper bound (a negative maximum) or "-" and the maximum.
  static std::string rangeText(const RoomData& room);
  // "底分 " and the room's base score.
  static std::string stakeText(const RoomData& room);

  void setCellData(const RoomData& room);
  // The room picker's entry: none empties the cell (a hall with fewer rooms than cells).
  void resetData(const std::optional<RoomData>& room);
  const std::optional<RoomData>& getData() const { return room_; }
  void setData(const std::optional<RoomData>& room) { room_ = room; }
  // Rooms keep their frame's colours.
  void setFrameHue(double) {}

  const pf::SpritePtr& getFrame() const { return frame_; }
  const pf::NodePtr& getTopGroup() const { return topGroup_; }
  const pf::SpritePtr& getBaseLogo() const { return baseLogo_; }
  const RichLabelPtr& getBaseDigits() const { return baseDigits_; }
  const RichLabelPtr& getRangeLabel() const { return rangeLabel_; }
  const RichLabelPtr& getNameLabel() const { return nameLabel_; }
  const RichLabelPtr& getStakeLabel() const { return stakeLabel_; }

 private:
  std::optional<RoomData> room_;
  pf::SpritePtr frame_;
  pf::NodePtr topGroup_;
  pf::SpritePtr baseLogo_;
  RichLabelPtr baseDigits_;
  RichLabelPtr rangeLabel_;
  RichLabelPtr nameLabel_;
  RichLabelPtr stakeLabel_;
};
using HomeRoomCellPtr = std::shared_ptr<HomeRoomCell>;

}  // namespace mj
