/*
 * Fills a scrolling grid with previews of the button styles, one table row per grid row and one
 * title variant per column. buildContent() loads the atlases and configures the grid, then
 * reloadView() makes it ask gridCellAtIndex() for cells. Each cell works out its style and variant
 * from its index alone.
 */
#include "devtools/TestButtonLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "services/configs/fromExcel/ButtonConfig.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {
constexpr float kGap = 2;
constexpr float kButtonRaise = 10;
constexpr float kCaptionLift = 4;
constexpr float kCaptionSize = 18;
}  // namespace

std::shared_ptr<TestButtonLayer> TestButtonLayer::create() { return TestLayerBase::make<TestButtonLayer>(); }

// Column 1 shows the id; column 3, for example, puts two spaces between the characters.
std::string TestButtonLayer::titleOf(int column, int styleId) {
  if (column <= 1) return std::to_string(styleId);
  return "购" + std::string(static_cast<std::size_t>(column - 1), ' ') + "买";
}

std::string TestButtonLayer::captionNameOf(int column) {
  if (column <= 1) return "id";
  return std::to_string(column - 1) + "个空格";
}

void TestButtonLayer::buildContent() {
  // The atlases are loaded before the grid asks for cells, because the buttons take their images
  // from them. Without a current screen this step is skipped.
  if (auto screen = app() ? app()->getScreen() : nullptr) {
    screen->addPlist(kAtlas);
    for (const char* atlas : kPrivateStyleAtlases) screen->addPlist(atlas);
  }
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  grid_ = std::make_shared<GridViewLayer>();
  // The layer reaches ViewTarget through its delegate base, not through the type
  // shared_from_this() returns, so a dynamic cast is needed.
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setColumn(kColumns);
  grid_->setCellNumber(static_cast<int>(BottonConfig().get().rows().size()) * kColumns);
  grid_->setCellSize(pf::Size(screen.width / kColumns, kCellHeight));
  grid_->setCellPaddingSize(pf::Size(kGap, kGap));
  grid_->setViewPaddingRect(pf::Rect(kGap, kGap, kGap, kGap));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setSize(screen);
  grid_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  grid_->setPosition(screen.width / 2, screen.height / 2);
  addChild(grid_, 2);
  // The reload comes last because the cell count, the sizes and the target must be set before
  // cells are made.
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr TestButtonLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  const auto& rows = BottonConfig().get().rows();
  // The grid counts cells from 1: index 7 gives row index 1 and column 2, and index 5 is still row
  // index 0, column 5.
  const std::size_t rowIndex = static_cast<std::size_t>((index - 1) / kColumns);
  const int column = (index - 1) % kColumns + 1;
  const pf::Size size = grid.getCellSize();
  auto cell = pf::LayerColor::create(pf::Color4B(151, 151, 151, 255), size.width, size.height);
  // An index past the table, or a style whose button can't be made, yields a bare grey cell
  // instead of a null one.
  if (rowIndex >= rows.size()) return cell;
  const pf::Table& row = rows[rowIndex];
  const int id = pf::TableReader::fieldOr(row, "id", 0);
  auto button = ButtonHelper::createButtonWithConfig(row, titleOf(column, id), std::nullopt, false);
  if (!button) return cell;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The button is raised above the middle to leave room for the caption at the bottom edge.
  button->setPosition(size.width / 2, size.height / 2 + kButtonRaise);
  cell->addChild(button, 1);
  // The size is read from the finished button, so the caption reports the width this title
  // actually produced.
  const pf::Size buttonSize = button->getContentSize();
  char caption[96];
  std::snprintf(caption, sizeof caption, "%s。宽%d, 高%d", captionNameOf(column).c_str(),
                static_cast<int>(buttonSize.width), static_cast<int>(buttonSize.height));
  auto label = pf::Text::create(caption, "", kCaptionSize);
  label->setTextColor(pf::Color4B(0, 0, 0, 255));
  label->setAnchorPoint(pf::Vec2(0.5f, 0));
  label->setPosition(size.width / 2, kCaptionLift);
  cell->addChild(label, 2);
  button->setName("button");
  label->setName("caption");
  return cell;
}

}  // namespace mj
