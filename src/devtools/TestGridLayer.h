#pragma once
#include <memory>

#include "ui/uikit/GridViewLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Two grids of 50 numbered cells of random colours: one of three columns growing downwards (left
// half of the screen), one of three rows growing sideways (right half, always scrolling). Both open
// scrolled to cell 25.
class TestGridLayer : public TestLayerBase, public GridViewDelegate {
 public:
  static constexpr int kCells = 50;
  static constexpr int kLines = 3;
  static constexpr int kScrollIndex = 25;
  static constexpr float kCellWidth = 88;
  static constexpr float kCellHeight = 44;
  static constexpr float kPadding = 10;

  static std::shared_ptr<TestGridLayer> create();
  TestGridLayer();

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  const GridViewLayerPtr& getColumnGrid() const { return columnGrid_; }
  const GridViewLayerPtr& getRowGrid() const { return rowGrid_; }

 protected:
  void buildContent() override;

 private:
  GridViewLayerPtr addGrid(const pf::Size& size, const pf::Vec2& centre, bool byColumns);

  GridViewLayerPtr columnGrid_;
  GridViewLayerPtr rowGrid_;
};

}  // namespace mj
