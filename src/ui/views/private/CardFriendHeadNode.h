#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "services/configs/PrivateHallConfig.h"
#include "ui/views/game/table/GameHeadNode.h"

namespace mj {

class CardFriendHeadNode;
using CardFriendHeadNodePtr = std::shared_ptr<CardFriendHeadNode>;

// A card friend's head in the private-room views: the table head with the friend's uid and a
// status label on a small plate at its bottom, both made on first use.
class CardFriendHeadNode : public GameHeadNode {
 public:
  static constexpr float kStatusFontSize = 18;

  static CardFriendHeadNodePtr create();
  // A head for a row or a card: centred on its point, at that scale, not tappable, showing the
  // default picture until a player's is set.
  static CardFriendHeadNodePtr createStill(float scale);
  explicit CardFriendHeadNode(const pf::Table& params = pf::Table::object()) : GameHeadNode(params) {}

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  std::optional<CardFriendStatusConfig> getCurStatus() const { return curStatus_; }
  void setCurStatus(std::optional<CardFriendStatusConfig> status) { curStatus_ = status; }
  // Shows or hides the picture.
  void showImageView(bool visible) { getNetImage()->setVisible(visible); }

  // Stores the status and writes its word in its colour on the label.
  void updateStatusLabel(CardFriendStatusConfig status);
  const pf::LabelPtr& getStatusLabel() const { return statusLabel_; }
  const pf::NodePtr& getStatusPlate() const { return statusPlate_; }

  // The colour of a status's word; grey for a status the client does not know.
  static pf::Color3B statusColor(CardFriendStatusConfig status);
  // What a friend shows: offline whatever the stored status while not online.
  static CardFriendStatusConfig shownStatus(bool online, int status);

 private:
  void buildStatusLabel();

  std::int64_t uid_ = 0;
  std::optional<CardFriendStatusConfig> curStatus_;
  pf::NodePtr statusPlate_;
  pf::LabelPtr statusLabel_;
};

}  // namespace mj
