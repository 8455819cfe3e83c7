#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"

namespace mj {

PrivateRoomPlayerInfoListViewPtr PrivateRoomPlayerInfoListView::create(const pf::Table& params) {
  auto list = NodeBase::create<PrivateRoomPlayerInfoListView>(params);
  list->initLayout(params);
  return list;
}

PrivateRoomPlayerInfoListView::PrivateRoomPlayerInfoListView(const pf::Table& params) : NodeBase(params) {}

void PrivateRoomPlayerInfoListView::initLayout(const pf::Table& params) { (void)params; }

void PrivateRoomPlayerInfoListView::reloadListView() {
  if (tableView_) tableView_->reloadData();
}

void PrivateRoomPlayerInfoListView::close() { closing_ = true; }

void PrivateRoomPlayerInfoListView::closeOnClicked() { close(); }

std::size_t PrivateRoomPlayerInfoListView::numberOfCellsInTableView(pf::TableView&) { return dataSource_.size(); }

pf::TableViewCellPtr PrivateRoomPlayerInfoListView::tableCellAtIndex(pf::TableView&, std::size_t) { return nullptr; }

pf::Size PrivateRoomPlayerInfoListView::cellSizeForTable(pf::TableView&) { return PrivateCardFriendCell::kSize; }

void PrivateRoomPlayerInfoListView::tableCellTouched(pf::TableView&, pf::TableViewCell&) {}

void PrivateRoomPlayerInfoListView::blockLayerDidClicked(BlockLayer&) { close(); }

}  // namespace mj
