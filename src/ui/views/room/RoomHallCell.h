#pragma once
#include <memory>
#include <optional>

#include "services/models/hall/HallData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class RoomHallCell;

struct RoomHallCellTarget : public virtual ViewTarget {
  virtual void roomHallCellOnClicked(RoomHallCell& cell) = 0;
};

// One hall card of the room scene: the hall's picture with, for single-play halls, its name image,
// on a face that grows while pressed. A hall without a picture (the online ones) gets a card with
// its name written on it.
class RoomHallCell : public TableViewCellBase {
 public:
  static constexpr float kWidth = 326;
  static constexpr float kHeight = 458;
  static constexpr float kFaceWidth = 334;
  static constexpr float kPressScale = 1.06f;

  RoomHallCell();

  void resetData(const HallData& hall);
  const std::optional<HallData>& getData() const { return hall_; }
  const VKButtonPtr& getButton() const { return button_; }

 private:
  std::optional<HallData> hall_;
  VKButtonPtr button_;
};
using RoomHallCellPtr = std::shared_ptr<RoomHallCell>;

}  // namespace mj
