#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/models/private/CardFriendData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "ui/views/private/PrivateCellButton.h"
#include "platform/render/Label.h"

namespace mj {

class SearchCell;
using SearchCellPtr = std::shared_ptr<SearchCell>;

// What a search row's target (the friend list) may offer: the row's button was pressed.
class SearchCellTarget : public virtual ViewTarget {
 public:
  virtual void enterBtnClick(SearchCell& row) = 0;
};

// One card friend in the search dialog: a dark plate, the friend's head (not tappable) with the
// shown status, the nickname beside it and the row's button under the name. The button stays
// enabled for every friend, offline ones included; a tap on the row elsewhere does nothing.
class SearchCell : public TableViewCellBase {
 public:
  static constexpr const char* kDefaultName = "我就是一个玩家";

  // {size: {width, height}, btnType (0 by default), name (the placeholder name)}
  static SearchCellPtr create(const pf::Table& params);
  explicit SearchCell(const pf::Table& params = pf::Table::object());

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  const CardFriendHeadNodePtr& getHeadNode() const { return headNode_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const PrivateCellButtonPtr& getButton() const { return button_; }
  int getBtnType() const { return btnType_; }

  // Shows the friend; none changes nothing.
  void resetData(const CardFriendDataPtr& cardFriend);

 private:
  void initLayout(const std::string& name);

  pf::Size size_;
  int btnType_ = 0;
  std::int64_t uid_ = 0;
  CardFriendHeadNodePtr headNode_;
  pf::LabelPtr nameLabel_;
  PrivateCellButtonPtr button_;
};

}  // namespace mj
