#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ui/uikit/extensions/DrawingParams.h"
#include "platform/base/Geometry.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/TableView.h"

namespace mj {

// newTableView's parameters: the view's shape and the handlers it calls. Without a cell handler
// no view is made; missing counts and sizes are 0.
struct TableViewParams {
  pf::Size viewSize;
  pf::ScrollDirection direction = pf::ScrollDirection::Vertical;
  pf::VerticalFillOrder verticalFillOrder = pf::VerticalFillOrder::TopDown;
  pf::Vec2 bottomLeftPos;
  std::function<pf::TableViewCellPtr(pf::TableView&, std::size_t idx)> tableCellAtIndex;
  std::function<std::size_t(pf::TableView&)> numberOfCellsInTableView;
  std::optional<std::size_t> numberOfCells;  // when there is no count handler
  std::function<pf::Size(pf::TableView&, std::size_t idx)> cellSizeForTable;
  std::optional<pf::Size> cellSize;  // when there is no size handler
  std::function<void(pf::TableView&)> scrollViewDidScroll;
  std::function<void(pf::TableView&, pf::TableViewCell&)> tableCellTouched;
};

// One event of a text input box: the engine's event name ("began", "changed", "ended" or
// "return") and the box.
struct EditBoxEvent {
  std::string name;
  pf::EditBox* target = nullptr;
};

// newEditbox's parameters; each one given is applied, the rest keep the box's own defaults.
struct EditBoxParams {
  pf::Size size;
  std::string bg;  // the nine-slice background; empty for an empty one
  std::optional<std::string> placeHolder;
  std::optional<LabelColor> placeHolderFontColor;
  std::optional<float> placeHolderFontSize;
  std::optional<std::string> placeHolderFontName;
  std::optional<std::string> text;
  std::optional<LabelColor> textColor;
  std::optional<float> fontSize;
  std::optional<std::string> fontName;
  bool isPassword = false;  // true makes a password box, and inputFlag is not applied
  std::optional<pf::EditBoxInputFlag> inputFlag;
  std::optional<int> maxLength;
  std::optional<pf::EditBoxInputMode> inputMode;
  std::optional<pf::EditBoxReturnType> returnType;
  std::function<void(const EditBoxEvent&)> callback;
};

}  // namespace mj
