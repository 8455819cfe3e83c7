#pragma once
#include <memory>
#include <optional>

#include "table/games/gamePrivate/CardFriendManager.h"
#include "ui/views/private/SearchCell.h"
#include "ui/views/private/SearchNoCardFriendNode.h"
#include "platform/ui/TableView.h"

namespace mj {

class SearchInviteListView;
using SearchInviteListViewPtr = std::shared_ptr<SearchInviteListView>;

// The search dialog's list of card friends: the panel's plate and title over a table filled from
// the top, one row per friend with an enter button. A row's button reaches the list's target
// (`enterBtnClick`); taps on a row elsewhere do nothing.
class SearchInviteListView : public SearchNoCardFriendNode,
                             public SearchCellTarget,
                             private pf::TableViewDataSource {
 public:
  static constexpr float kRowHeight = 100;
  static constexpr float kRowGap = 8;

  static SearchInviteListViewPtr create(const pf::Table& params = pf::Table::object());
  explicit SearchInviteListView(const pf::Table& params = pf::Table::object()) : SearchNoCardFriendNode(params) {}

  const std::optional<CardFriendManager::CardFriendList>& getDataSource() const { return data_; }
  void setDataSource(std::optional<CardFriendManager::CardFriendList> list) { data_ = std::move(list); }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  void setTableView(const pf::TableViewPtr& table) { tableView_ = table; }

  // Shows the data source again.
  void resetData();
  void enterBtnClick(SearchCell& row) override;

 protected:
  void initLayout() override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size cellSizeForTable(pf::TableView& table) override;

  std::optional<CardFriendManager::CardFriendList> data_;
  pf::TableViewPtr tableView_;
};

}  // namespace mj
