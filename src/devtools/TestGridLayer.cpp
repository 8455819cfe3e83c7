/*
 * Shows two grids side by side, one with a fixed number of columns and one with a fixed number of
 * rows, to compare how they fill and scroll. addGrid sets up both with the same cells, paddings
 * and start index, and both get their cells from gridCellAtIndex of this layer.
 */
#include "devtools/TestGridLayer.h"

#include <string>

#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "devtools/TestTableArt.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {
namespace {

constexpr float kPressScale = 1.06f;

// The view's length across its fixed lines: both view paddings and every line with its padding.
constexpr float across(float cell) {
  // A line's padding is counted after it and the view padding on both sides, so n lines need (n +
  // 2) paddings plus n cells. The fixed direction of each grid is sized with this.
  return TestGridLayer::kPadding * 2 + TestGridLayer::kLines * (cell + TestGridLayer::kPadding);
}

// Asks for 1 to 255, which fits the byte it is cast to.
std::uint8_t channel() { return static_cast<std::uint8_t>(pf::random().next(1, 255)); }

}  // namespace

std::shared_ptr<TestGridLayer> TestGridLayer::create() { return TestLayerBase::make<TestGridLayer>(); }

TestGridLayer::TestGridLayer() = default;

// The caller gives the centre, while backing and grid are placed by their lower left corner; both
// use the same corner and size, so the backing marks the grid's exact area.
GridViewLayerPtr TestGridLayer::addGrid(const pf::Size& size, const pf::Vec2& centre, bool byColumns) {
  const pf::Vec2 corner(centre.x - size.width / 2, centre.y - size.height / 2);
  auto backing = pf::LayerColor::create(pf::Color4B(128, 128, 128, 128), size.width, size.height);
  backing->setPosition(corner);
  addChild(backing, 1);
  auto grid = std::static_pointer_cast<GridViewLayer>(ViewRegistry::createView(GridViewLayer::kViewName));
  grid->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The fixed direction is chosen here and must match the side the caller sized with across(): the
  // width for columns, the height for rows.
  if (byColumns) grid->setColumn(kLines);
  else grid->setRow(kLines);
  grid->setCellNumber(kCells);
  grid->setCellSize(pf::Size(kCellWidth, kCellHeight));
  grid->setCellPaddingSize(pf::Size(kPadding, kPadding));
  grid->setViewPaddingRect(pf::Rect(kPadding, kPadding, kPadding, kPadding));
  grid->setIsFillTopDown(true);
  grid->setIsFillLeftRight(true);
  grid->setAutoEnableScroll(byColumns);
  grid->setSize(size);
  grid->setPosition(corner);
  addChild(grid, 2);
  grid->setDefaultScrollIndex(kScrollIndex);
  // Reloading comes last, when target, counts, sizes and scroll index are all set.
  grid->reloadView(kScrollIndex);
  return grid;
}

void TestGridLayer::buildContent() {
  TestTableArt::addBacking(*this);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The centres lie at one and three quarters of the width: on a screen 1280 wide that is 320 and
  // 960, and the row grid, 512 wide, covers 704 to 1216.
  columnGrid_ = addGrid(pf::Size(across(kCellWidth), screen.height * 0.8f),
                        pf::Vec2(screen.width / 4, screen.height / 2), true);
  rowGrid_ = addGrid(pf::Size(screen.width * 0.4f, across(kCellHeight)),
                     pf::Vec2(screen.width * 3 / 4, screen.height / 2), false);
}

// The grid argument is ignored, so equal indices in the two grids carry the same number. Colours
// are drawn anew on each call, so a change of colour shows that a cell was built again.
pf::NodePtr TestGridLayer::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(kCellWidth, kCellHeight));
  cell->addChild(pf::LayerColor::create(pf::Color4B(channel(), channel(), channel(), 255), kCellWidth, kCellHeight));
  auto label = pf::Text::create(std::to_string(index), "", 24);
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(kCellWidth / 2, kCellHeight / 2);
  cell->addChild(label, 1);
  // The grid receives the button made around the cell, not the bare cell.
  return ButtonHelper::createScaleButton(cell, kPressScale);
}

}  // namespace mj
