#pragma once
#include <cstdint>
#include <memory>

#include "ui/views/game/table/GameHeadNode.h"

namespace mj {

class CardFriendHeadNode;
using CardFriendHeadNodePtr = std::shared_ptr<CardFriendHeadNode>;

// A card friend's head in the private-room views: the table head with the friend's uid. Standing
// in until the card-friend lists are built: it has no status label yet.
class CardFriendHeadNode : public GameHeadNode {
 public:
  static CardFriendHeadNodePtr create();
  explicit CardFriendHeadNode(const pf::Table& params = pf::Table::object()) : GameHeadNode(params) {}

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  // Shows or hides the picture.
  void showImageView(bool visible) { getNetImage()->setVisible(visible); }

 private:
  std::int64_t uid_ = 0;
};

}  // namespace mj
