#pragma once
#include <memory>
#include <vector>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/team/ArenaTeamInviteCell.h"
#include "platform/ui/TableView.h"

namespace mj {

// The friends of the invitation panel, one cell each, filled from the top. A cell's invite tap goes
// on to the list's target (arenaTeamInviteListCellDidClickedInvite).
class ArenaTeamInviteListView : public NodeBase, public ArenaTeamInviteCellTarget, private pf::TableViewDataSource {
 public:
  static constexpr float kRowGap = 6;

  explicit ArenaTeamInviteListView(const pf::Size& size);

  // Sorts the list in place (online first, then status, arena level, intimacy and uid, lowest
  // first), shows it from the top.
  void reloadView(std::vector<FriendDataPtr> list);
  static void sortFriends(std::vector<FriendDataPtr>& list);
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  // The cells on show, from the top.
  std::vector<ArenaTeamInviteCellPtr> getShownCells() const;

  void arenaTeamInviteCellDidClickedInvite(ArenaTeamInviteCell& cell) override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size cellSizeForTable(pf::TableView& table) override;

  std::vector<FriendDataPtr> data_;
  pf::TableViewPtr tableView_;
};

using ArenaTeamInviteListViewPtr = std::shared_ptr<ArenaTeamInviteListView>;

}  // namespace mj
