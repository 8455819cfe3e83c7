#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Table.h"
#include "ui/uikit/GridViewLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

class TestGameRankmatchInfoLayer;
using TestGameRankmatchInfoLayerPtr = std::shared_ptr<TestGameRankmatchInfoLayer>;

// The rank-match panel of the online table for a fixed list of cases, one grid row each, the case's
// caption beside the panel.
class TestGameRankmatchInfoLayer : public TestLayerBase, public GridViewDelegate {
 public:
  static constexpr float kCellHeight = 78;
  static constexpr float kCaptionLeft = 170;
  static constexpr float kCaptionGap = 10;
  static constexpr int kHallId = 10;

  static TestGameRankmatchInfoLayerPtr create() { return make<TestGameRankmatchInfoLayer>(); }
  // The cases, built at the first use after the client starts so that their times stay fixed.
  static const std::vector<pf::Table>& cases();
  // Forgets the cases, as a fresh start of the client: the next use builds them at that clock.
  static void forgetCases();

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  const GridViewLayerPtr& getGrid() const { return grid_; }

 protected:
  void buildContent() override;

 private:
  GridViewLayerPtr grid_;
};

}  // namespace mj
