/*
 * Resolves hall ids to halls once, in the constructor, and shows them as a single grid row.
 * reloadView works out the row's width and place and then has the grid ask back through
 * gridCellAtIndex for its cards. A click on a card comes back here and is passed on to the menu's
 * own target.
 */
#include "ui/views/room/RoomHallMenuNode.h"

#include "services/ManagerRegistry.h"
#include "services/models/hall/HallManager.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/SceneRootLayer.h"
#include "platform/engine/Director.h"

namespace mj {

RoomHallMenuNode::RoomHallMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table ids = params.is_object() ? params.value("hallIdList", pf::Table::array()) : pf::Table::array();
  for (const auto& id : ids) {
    if (!id.is_number_integer()) continue;
    // The hall is copied, so the cards do not depend on the manager's pointer later on. The order
    // of the ids is the order of the cards.
    if (const HallData* hall = gMgr().getHallManager()->getHallWithId(id.get<int>())) halls_.push_back(*hall);
  }
  grid_ = std::make_shared<GridViewLayer>();
  addChild(grid_);
}

// Call this once a shared_ptr owns the menu, not from the constructor, since shared_from_this()
// needs that owner. On a screen 1280 wide, three halls take 978 and start at x = 151, while four
// take 1304 and scroll.
void RoomHallMenuNode::reloadView() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  const auto count = static_cast<float>(halls_.size());
  const float rowWidth = RoomHallCell::kWidth * count;
  const float height = RoomHallCell::kHeight * kGridHeightShare;
  float cellWidth = RoomHallCell::kWidth;
  float gridWidth = rowWidth;
  float x = visible.width / 2 - rowWidth / 2;
  bool scrolls = false;
  // Tested before the width, so a pair does not scroll: its cells are 326 + 110 = 436 wide, and at
  // 1280 the grid of 872 starts at x = 204.
  if (halls_.size() == 2) {
    cellWidth += kPairSpace;
    gridWidth = cellWidth * count;
    x = visible.width / 2 - gridWidth / 2;
  } else if (rowWidth > visible.width) {
    gridWidth = visible.width;
    x = 0;
    scrolls = true;
    grid_->setViewPaddingRect(pf::Rect(kScrollMargin, 0, kScrollMargin, 0));
  }
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setRow(1);
  grid_->setCellNumber(static_cast<int>(halls_.size()));
  grid_->setCellSize(pf::Size(cellWidth, height));
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(true);
  grid_->setBounceable(scrolls);
  grid_->setSize(pf::Size(gridWidth, height));
  grid_->setPosition(x, kBottomMargin);
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr RoomHallMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  (void)grid;
  // Grid indexes start at 1, hence the index - 1 when the hall is read below.
  if (index < 1 || index > static_cast<int>(halls_.size())) return nullptr;
  auto cell = TableViewCellBase::create<RoomHallCell>();
  cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  cell->resetData(halls_[index - 1]);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

void RoomHallMenuNode::roomHallCellOnClicked(RoomHallCell& cell) {
  // A tutorial overlay over the menu goes before the picker opens.
  if (auto root = target_.as<SceneRootLayer>()) {
    if (auto guide = root->getGuideRootLayer()) guide->removeGuideLayer();
  }
  // The same target is asked for two separate roles, scene root above and menu target here; either
  // may be absent.
  if (auto menuTarget = target_.as<RoomHallMenuTarget>()) menuTarget->hallMenuDidSelectedHall(*this, cell);
}

}  // namespace mj
