#pragma once
#include <memory>
#include <vector>

#include "services/models/hall/HallData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/room/RoomHallCell.h"

namespace mj {

class RoomHallMenuNode;

struct RoomHallMenuTarget : public virtual ViewTarget {
  virtual void hallMenuDidSelectedHall(RoomHallMenuNode& menu, RoomHallCell& cell) = 0;
};

// The one-row menu of hall cards of the room scene. A row wider than the screen scrolls inside a
// screen-wide grid; two halls stand apart in the middle; any other row is centred.
class RoomHallMenuNode : public NodeBase, public GridViewDelegate, public RoomHallCellTarget {
 public:
  static constexpr float kGridHeightShare = 1.1f;
  static constexpr float kBottomMargin = 40;
  static constexpr float kScrollMargin = 30;
  static constexpr float kPairSpace = 110;

  // {hallIdList}; ids without a hall give no card.
  explicit RoomHallMenuNode(const pf::Table& params);

  const std::vector<HallData>& getHalls() const { return halls_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  void reloadView();

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void roomHallCellOnClicked(RoomHallCell& cell) override;

 private:
  std::vector<HallData> halls_;
  GridViewLayerPtr grid_;
};
using RoomHallMenuNodePtr = std::shared_ptr<RoomHallMenuNode>;

}  // namespace mj
