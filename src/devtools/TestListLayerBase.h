#pragma once
#include <memory>

#include "ui/uikit/GridViewLayer.h"
#include "devtools/TestListeningLayer.h"

namespace mj {

// A tool window with a one-column scrolling list under a band of 80 points at the top: rows 80
// high, 40 narrower than the screen, 2 apart, filled from the top.
class TestListLayerBase : public TestListeningLayer, public GridViewDelegate {
 public:
  static constexpr float kTopBand = 80;
  static constexpr float kRowHeight = 80;
  static constexpr float kRowGap = 2;

  using TestListeningLayer::TestListeningLayer;

  const GridViewLayerPtr& getGrid() const { return grid_; }
  // The row size for the screen.
  static pf::Size rowSize();

 protected:
  // Makes the list, empty until reloaded.
  void buildList();
  // Asks the target for every row again.
  void reloadList(int count);

 private:
  GridViewLayerPtr grid_;
};

}  // namespace mj
