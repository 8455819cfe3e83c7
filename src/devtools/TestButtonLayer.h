#pragma once
#include <memory>
#include <string>

#include "ui/uikit/GridViewLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Every row of the button-style table in five cells: the style's id as title, then "购买" with one
// to four spaces, each captioned with the button's width and height, so automatic widths and least
// widths can be compared.
class TestButtonLayer : public TestLayerBase, public GridViewDelegate {
 public:
  static constexpr int kColumns = 5;
  static constexpr float kCellHeight = 100;
  static constexpr const char* kAtlas = "res/texture/table_btn.plist";
  // The private rooms' styles draw from their own screens' atlases, which the preview loads too.
  static constexpr const char* kPrivateStyleAtlases[] = {"res/texture/private_num.plist", "res/texture/private_setting.plist"};

  static std::shared_ptr<TestButtonLayer> create();

  // The title and caption name of a 1-based column; the id's text for column 1.
  static std::string titleOf(int column, int styleId);
  static std::string captionNameOf(int column);

  const GridViewLayerPtr& getGrid() const { return grid_; }
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

 protected:
  void buildContent() override;

 private:
  GridViewLayerPtr grid_;
};

}  // namespace mj
