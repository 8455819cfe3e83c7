#pragma once
#include <memory>

#include <optional>
#include <vector>

#include "services/models/private/CardFriendData.h"
#include "services/models/private/PrivateSelfRoomInfo.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/private/PrivateBottomNode.h"
#include "ui/views/private/PrivateHallNameNode.h"
#include "ui/views/private/PrivateInviteNode.h"
#include "ui/views/private/PrivateShareWays.h"
#include "ui/views/private/RoomSpriteNode.h"
#include "ui/views/private/SearchSpriteNode.h"
#include "ui/views/public/PrivateProfileNode.h"

namespace mj {

class CardFriendListView;
class CardFriendOperationListView;
class HistoryRecordAlertLayer;

// What the hall's content asks of its controller besides the taps of its views.
class PrivateHallRootTarget : public virtual ViewTarget {
 public:
  virtual PrivateShareWays getShareWayList() { return {}; }
  virtual void addPlist(const std::string&) {}
  virtual void onCardFriendListButtonClicked() {}
};

// The private hall's content: background, menu bar with the return button, profile bar, the name
// banner, the own-room and search tiles, the bottom bar, the invite panel (only with a share way
// on) and the card-friend strip; and the two views the hall opens over them itself, the history
// records and the card-friend operation list. Every element reports to the controller.
class PrivateHallRootLayer : public SceneRootLayer {
 public:
  static constexpr int kBackgroundZ = 0;
  static constexpr int kContentZ = 1;
  static constexpr int kTopBarZ = 2;  // under the profile bar, which is added after it
  static constexpr int kProfileZ = 2;
  static constexpr int kDialogZ = 5;
  static constexpr int kMenuZ = 10;
  static constexpr float kProfileLeft = 90;

  // The controller is needed while building (the atlases, the share ways).
  PrivateHallRootLayer(const pf::Table& params, const ViewTargetPtr& controller);

  const std::shared_ptr<PrivateProfileNode>& getPrivateProfileNode() const { return profileBar_; }
  // The top strip under the profile bar (the menu above them leaves its strip and backing out).
  const pf::NodePtr& getTopBar() const { return topBar_; }
  void setPrivateProfileNode(const std::shared_ptr<PrivateProfileNode>& bar) { profileBar_ = bar; }
  std::shared_ptr<HistoryRecordAlertLayer> getHistoryRecordAlertLayer() const;
  void setHistoryRecordAlertLayer(const std::shared_ptr<HistoryRecordAlertLayer>& layer) { historyRecord_ = layer; }
  const PrivateHallNameNodePtr& getNameLabel() const { return nameLabel_; }
  void setNameLabel(const PrivateHallNameNodePtr& banner) { nameLabel_ = banner; }
  const RoomSpriteNodePtr& getRoomSpriteNode() const { return roomSprite_; }
  void setRoomSpriteNode(const RoomSpriteNodePtr& tile) { roomSprite_ = tile; }
  const SearchSpriteNodePtr& getSearchNode() const { return searchSprite_; }
  void setSearchNode(const SearchSpriteNodePtr& tile) { searchSprite_ = tile; }
  const PrivateBottomNodePtr& getBottomNode() const { return bottomNode_; }
  // None when no share way is on.
  const PrivateInviteNodePtr& getInviteNode() const { return inviteNode_; }
  void setInviteNode(const PrivateInviteNodePtr& panel) { inviteNode_ = panel; }
  const std::shared_ptr<CardFriendListView>& getCardFriendListView() const { return cardFriendList_; }
  void setCardFriendListView(const std::shared_ptr<CardFriendListView>& strip) { cardFriendList_ = strip; }
  // None unless an operation list is on screen.
  std::shared_ptr<CardFriendOperationListView> getOperationListView() const;
  void setOperationListView(const std::shared_ptr<CardFriendOperationListView>& list) { operationList_ = list; }

  // The own room's record to the profile bar's hearts (none: null).
  void reloadPrivateProfile(const PrivateSelfRoomInfoPtr& info);
  std::shared_ptr<HistoryRecordAlertLayer> showHistoryRecordAlertLayer();
  // Opens a new list in the strip's place, above the strip.
  std::shared_ptr<CardFriendOperationListView> showOperationListView();
  // The sorted card friends (none: none) to the strip and to an open operation list, each reloaded.
  void reloadCardFriendViews(const std::optional<std::vector<CardFriendDataPtr>>& list);
  // Opens the records dialog over the tiles with these records.
  void showHistoryRecords(const pf::Table& records);
  void onCardFriendListButtonClicked();

 private:
  std::shared_ptr<PrivateHallRootTarget> hallTarget() const;
  void loadPlists();
  void addProfileBar();
  void addTiles();
  void addBottomBar();
  void addInvitePanel(const PrivateShareWays& ways);
  void addCardFriendList(const PrivateShareWays& ways);

  std::shared_ptr<PrivateProfileNode> profileBar_;
  pf::NodePtr topBar_;
  std::weak_ptr<HistoryRecordAlertLayer> historyRecord_;
  PrivateHallNameNodePtr nameLabel_;
  RoomSpriteNodePtr roomSprite_;
  SearchSpriteNodePtr searchSprite_;
  PrivateBottomNodePtr bottomNode_;
  PrivateInviteNodePtr inviteNode_;
  std::shared_ptr<CardFriendListView> cardFriendList_;
  std::weak_ptr<CardFriendOperationListView> operationList_;
};

}  // namespace mj
