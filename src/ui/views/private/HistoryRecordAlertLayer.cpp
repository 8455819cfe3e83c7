/*
 * Lists past games in a scrolling table and relays taps on a row's buttons to the list's target.
 * The owner sets the data source and then calls reloadListView, since setting the data does not
 * refresh the table by itself. The table asks back for the row count and for cells, which are
 * reused while scrolling. The share switch is held per process, and each list copies it when
 * constructed.
 */
#include "ui/views/private/HistoryRecordAlertLayer.h"

#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/PrivateCellButton.h"

namespace mj {

namespace {
std::optional<bool>& shareSwitch() {
  // Empty means not read yet, which is different from a stored false.
  static std::optional<bool> open;
  return open;
}
}  // namespace

bool HistoryRecordAlertLayer::isShareOpen() {
  if (!shareSwitch()) {
    OnlineParamManager* params = gParamsManager();
    // Without a parameter manager the answer is false, and that is kept too until resetShareSwitch
    // is called.
    shareSwitch() = params && params->getBoolValueWithVersionCode(kConfigShareOpenWX);
  }
  return *shareSwitch();
}

void HistoryRecordAlertLayer::resetShareSwitch() { shareSwitch().reset(); }

HistoryRecordAlertLayerPtr HistoryRecordAlertLayer::create() {
  auto layer = LayerBase::create<HistoryRecordAlertLayer>();
  layer->initLayout();
  return layer;
}

// Copying the switch gives all rows of one list the same buttons; a later reset affects just the
// lists made after it.
HistoryRecordAlertLayer::HistoryRecordAlertLayer() : hasShare_(isShareOpen()) {
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
}

void HistoryRecordAlertLayer::initLayout() {
  KitAtlas::addPlist(PrivateCellButton::kAtlas);
  addBlockLayer(kAlertBgColor);
  const pf::Size container(HistoryRecordCell::kWidth, kVisibleHeight);
  frame_ = std::make_shared<PrivateFrameNode>(pf::Table{
      {"title", kTitle}, {"showCloseNode", true}, {"containerSize", {{"width", container.width}, {"height", container.height}}}});
  // shared_from_this needs an owning shared pointer, so this layout has to run from create and not
  // from the constructor.
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  auto root = addCentredRootNode(frame_->getContentSize());
  root->addChild(frame_, 0);

  TableViewParams table;
  table.viewSize = container;
  table.bottomLeftPos = pf::Vec2(FrameNode::kMargin, FrameNode::kMargin);
  table.cellSize = pf::Size(HistoryRecordCell::kWidth, HistoryRecordCell::kHeight);
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_.size(); };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  tableView_ = DisplayHelpers::newTableView(table);
  frame_->addChild(tableView_, 5);
}

pf::TableViewCellPtr HistoryRecordAlertLayer::cellAtIndex(pf::TableView& table, std::size_t index) {
  // The cast gives null both when nothing can be reused and when the cell is of another type;
  // either way a new row is made.
  auto cell = std::dynamic_pointer_cast<HistoryRecordCell>(table.dequeueCell());
  if (!cell) {
    cell = std::make_shared<HistoryRecordCell>(hasShare_);
    cell->setTarget(std::static_pointer_cast<HistoryRecordAlertLayer>(shared_from_this()));
  }
  if (index < dataSource_.size()) cell->resetData(dataSource_[index]);
  return cell;
}

void HistoryRecordAlertLayer::reloadListView() {
  // Both values have to be read before reloadData, which may change them. The old offset is put
  // back only if the height is unchanged, as with 10 rows replaced by 10; with more or fewer rows
  // it might point at the wrong place. A height of 0 means there was nothing to keep.
  const float height = tableView_->getInnerContainerSize().height;
  const pf::Vec2 position = tableView_->getInnerContainerPosition();
  tableView_->reloadData();
  if (height > 0 && tableView_->getInnerContainerSize().height == height) tableView_->setInnerContainerPosition(position);
}

void HistoryRecordAlertLayer::recordCellDidViewClicked(HistoryRecordCell& cell) {
  // Keeps the layer alive until the call returns, even if the target drops its last reference to
  // it meanwhile.
  auto keep = shared_from_this();
  if (auto target = target_.as<HistoryRecordAlertTarget>()) target->recordCellDidViewClicked(*this, cell);
}

void HistoryRecordAlertLayer::recordCellDidShareClicked(HistoryRecordCell& cell) {
  auto keep = shared_from_this();
  if (auto target = target_.as<HistoryRecordAlertTarget>()) target->recordCellDidShareClicked(*this, cell);
}

void HistoryRecordAlertLayer::frameNodeDidClickedClose(NodeBase&) { hide(false); }

}  // namespace mj
