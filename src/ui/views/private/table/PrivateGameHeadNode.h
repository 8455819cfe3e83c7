#pragma once
#include <memory>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/views/game/table/GameHeadNode.h"

namespace mj {

class PrivateGameHeadNode;
using PrivateGameHeadNodePtr = std::shared_ptr<PrivateGameHeadNode>;

// A seat head of the private table. Its data is the seat's private record: the head adds an invite
// plus for an empty seat the viewer may fill, a left-the-room and an offline mark over the head and
// the "房主位置" badge, shown once per head for 3 s. Not tappable at creation.
class PrivateGameHeadNode : public GameHeadNode {
 public:
  static constexpr const char* kHostText = "房主位置";
  static constexpr float kHostSpriteTime = 3;
  static constexpr int kHostSpriteTag = 43;

  static PrivateGameHeadNodePtr create();
  explicit PrivateGameHeadNode(const pf::Table& params = pf::Table::object()) : GameHeadNode(params) {}

  // The round model only binds the player here: the private record draws the head.
  void resetData(const std::shared_ptr<SeatPlayerData>& player) override;
  // Draws the seat from its private record; none clears the head.
  void resetData(const PrivatePlayerDataPtr& record);
  const PrivatePlayerDataPtr& getPrivateData() const { return privateData_; }
  void clear() override;
  // Only the first call on a head shows the badge, which hides 3 s later.
  void showHostSprite();

  const pf::NodePtr& getInviteSprite() const { return inviteSprite_; }
  const pf::NodePtr& getLeaveSprite() const { return leaveSprite_; }
  const pf::NodePtr& getOfflineSprite() const { return offlineSprite_; }
  const pf::NodePtr& getHostSprite() const { return hostSprite_; }

 protected:
  void initLayout() override;

 private:
  void setHostSpriteFor(const PrivatePlayerData& record);
  void drawPlayer(const PrivatePlayerData& record);

  PrivatePlayerDataPtr privateData_;
  pf::NodePtr inviteSprite_, leaveSprite_, offlineSprite_, hostSprite_;
  bool isCanShowHostSprite_ = true;
};

}  // namespace mj
