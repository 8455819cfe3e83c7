#pragma once
#include <memory>
#include <optional>
#include <utility>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/Action.h"
#include "platform/ui/ScrollView.h"

namespace mj {

class GridViewLayer;
using GridViewLayerPtr = std::shared_ptr<GridViewLayer>;

// What a grid asks its target for: the node to show as the cell of a 1-based index.
struct GridViewDelegate : public virtual ViewTarget {
  virtual pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) = 0;
};

// A cell that wants to know the grid it was made for; returns the cell, so it chains.
struct GridViewHolder {
  virtual ~GridViewHolder() = default;
  virtual pf::NodePtr setGridView(const std::shared_ptr<GridViewLayer>& grid) = 0;
};

// A grid of cells on a scroll view: a fixed number of rows growing sideways, or a fixed number of
// columns growing downwards. Every reload asks the target for every cell again (no reuse) and creates
// them a few per frame, by a repeating action of the container, so a long list does not stall a frame.
//
// The container's place in the view is kept as one "content offset" (its bottom-left corner in the
// grid): on an axis where it is larger than the view that is the scroll position, on an axis where it
// fits it is the container's place inside the scroll view's inner container.
class GridViewLayer : public NodeBase {
 public:
  static constexpr const char* kViewName = "public.GridViewLayer";
  static void registerView();

  struct Shape {
    int rows = 0;
    int columns = 0;
  };
  struct Place {
    int rowIndex = 0;
    int columnIndex = 0;
  };
  // Seconds of an animated scroll to a cell.
  static constexpr float kScrollTime = 0.15f;

  explicit GridViewLayer(const pf::Table& params = {});

  std::shared_ptr<GridViewLayer> setTarget(const ViewTargetPtr& target);

  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  const pf::NodePtr& getContainer() const { return container_; }

  int getCellNumber() const { return cellNumber_; }
  void setCellNumber(int number) { cellNumber_ = number; }
  int getRow() const { return row_; }
  void setRow(int row) { row_ = row; }
  int getColumn() const { return column_; }
  void setColumn(int column) { column_ = column; }
  const pf::Size& getCellSize() const { return cellSize_; }
  void setCellSize(const pf::Size& size) { cellSize_ = size; }
  const pf::Size& getCellPaddingSize() const { return cellPaddingSize_; }
  void setCellPaddingSize(const pf::Size& size) { cellPaddingSize_ = size; }
  // x = left, y = top, width = right, height = bottom margin.
  const pf::Rect& getViewPaddingRect() const { return viewPaddingRect_; }
  void setViewPaddingRect(const pf::Rect& rect) { viewPaddingRect_ = rect; }
  bool getIsFillTopDown() const { return isFillTopDown_; }
  void setIsFillTopDown(bool fill) { isFillTopDown_ = fill; }
  bool getIsFillLeftRight() const { return isFillLeftRight_; }
  void setIsFillLeftRight(bool fill) { isFillLeftRight_ = fill; }
  bool getAutoEnableScroll() const { return autoEnableScroll_; }
  void setAutoEnableScroll(bool enable) { autoEnableScroll_ = enable; }
  // Cells created per frame (1 when unset); -1 creates them all at once.
  int getOnceUpdateCellCount() const { return onceUpdateCellCount_.value_or(1); }
  void setOnceUpdateCellCount(std::optional<int> count) { onceUpdateCellCount_ = count; }

  void setContentSize(const pf::Size& size) override;
  void setSize(const pf::Size& size) { setContentSize(size); }
  std::shared_ptr<GridViewLayer> size(const pf::Size& size);
  void setViewSize(const pf::Size& size) { setContentSize(size); }
  const pf::Size& getViewSize() const { return getContentSize(); }
  pf::Size getContainerSize() const;
  void setBounceable(bool bounceable);
  // Whether the last finished layout lets the grid scroll (the scroll view takes touches then).
  bool isScrollEnabled() const { return scrollEnabled_; }
  bool isBuilding() const { return buildAction_ != nullptr; }

  void reloadView(std::optional<int> defaultScrollIndex = std::nullopt, bool animated = true);

  Shape calculateRowAndColumn(std::optional<int> count = {}, std::optional<int> row = {},
                              std::optional<int> column = {}) const;
  Place calculateCurrentRowAndCurrentColumn(int index, std::optional<int> row = {},
                                            std::optional<int> column = {}) const;
  pf::Size calculateContainerSize(std::optional<int> rows = {}, std::optional<int> columns = {},
                                  std::optional<pf::Size> cellSize = {}, std::optional<pf::Size> paddingSize = {},
                                  std::optional<pf::Rect> margins = {}) const;
  pf::Vec2 getCellCenter(int rowIndex, int columnIndex, const pf::Size& containerSize,
                         std::optional<pf::Size> cellSize = {}, std::optional<pf::Size> paddingSize = {},
                         std::optional<pf::Rect> margins = {}) const;

  pf::NodePtr newCell(int index);
  // The index-th cell created (1-based), or none.
  pf::NodePtr getCell(int index) const;

  void scrollToCellWithIndex(int index, bool animated = true);
  void setDefaultScrollIndex(std::optional<int> index);
  std::optional<int> getDefaultScrollIndex() const { return defaultScrollIndex_; }

  // The container's bottom-left corner in the grid (see the class comment).
  pf::Vec2 getContentOffset() const;
  void setContentOffset(const pf::Vec2& offset, bool animated = false);

 private:
  void stopBuild();
  void addCell(int index);
  void buildStep();
  void finishBuild();
  // Row > 0: horizontal when the content is wider than the view; column: the same on heights.
  void applyScrolling();

  pf::ScrollViewPtr scrollView_;
  pf::NodePtr container_;
  int cellNumber_ = 0;
  int row_ = 0;
  int column_ = 0;
  pf::Size cellSize_;
  pf::Size cellPaddingSize_;
  pf::Rect viewPaddingRect_;
  bool isFillTopDown_ = true;
  bool isFillLeftRight_ = false;
  bool autoEnableScroll_ = false;
  std::optional<int> onceUpdateCellCount_;
  std::optional<int> defaultScrollIndex_;
  bool scrollEnabled_ = true;
  bool buildAnimated_ = true;
  pf::ActionPtr buildAction_;
};

}  // namespace mj
