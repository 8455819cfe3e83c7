#pragma once
#include <memory>
#include <optional>

#include "services/models/private/CardFriendData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/private/CardFriendHeadNode.h"

namespace mj {

class CardFriendHeadCell;
using CardFriendHeadCellPtr = std::shared_ptr<CardFriendHeadCell>;

// One head of the card-friend strip: the friend's head at 0.8 with its status under it and its
// VIP badge at the top right, greyed while the friend is offline. The head takes no taps: a tap
// on it is a tap on the strip.
class CardFriendHeadCell : public TableViewCellBase {
 public:
  static constexpr float kHeadScale = 0.8f;
  static constexpr pf::Size kDefaultSize{120, 96};

  explicit CardFriendHeadCell(std::optional<pf::Size> size = std::nullopt);

  // No record changes nothing.
  void resetData(const CardFriendDataPtr& cardFriend);
  void resetHeadNode(bool online);
  const CardFriendHeadNodePtr& getHeadNode() const { return head_; }

 private:
  CardFriendHeadNodePtr head_;
};

}  // namespace mj
