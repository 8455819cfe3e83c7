#include "ui/views/private/PrivateHallRootLayer.h"

#include "ui/views/private/PrivateHallBackgroundLayer.h"
#include "ui/views/public/SceneMenuNode.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kBannerFromTop = 100;
constexpr float kTilesY = 330;
constexpr float kRoomTileX = 215;
constexpr float kSearchTileX = 505;
constexpr float kBottomBarX = 30;
constexpr float kBottomBarY = 8;
constexpr float kInviteFromRight = 115;
constexpr float kInviteY = 320;
constexpr float kStripFromRight = 300;
constexpr float kStripFromRightAlone = 120;

// The atlases of the hall and of the views it opens (records, lists, dialogs).
constexpr const char* kPlists[] = {
    "texture/room.plist",       "texture/private.plist",    "texture/home.plist",       "texture/table_head.plist",
    "texture/button.plist",     "texture/private_table.plist", "texture/table_task.plist", "texture/table_profile.plist",
    "texture/private_hall.plist"};

}  // namespace

PrivateHallRootLayer::PrivateHallRootLayer(const pf::Table& params, const ViewTargetPtr& controller)
    : SceneRootLayer(params) {
  setController(controller);
  loadPlists();
  auto background = LayerBase::create<PrivateHallBackgroundLayer>();
  addChild(background, kBackgroundZ);
  setBackgroundLayer(background);
  addProfileBar();
  auto menu = std::make_shared<SceneMenuNode>();
  menu->setTarget(controller);
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  nameLabel_ = std::make_shared<PrivateHallNameNode>();
  nameLabel_->setPosition((kRoomTileX + kSearchTileX) / 2, screen.height - kBannerFromTop);
  addChild(nameLabel_, kContentZ);
  addTiles();
  addBottomBar();
  const auto target = hallTarget();
  const PrivateShareWays ways = target ? target->getShareWayList() : PrivateShareWays{};
  if (ways.any()) addInvitePanel(ways);
  addCardFriendList(ways);
}

std::shared_ptr<PrivateHallRootTarget> PrivateHallRootLayer::hallTarget() const {
  auto controller = getController();
  auto* hall = dynamic_cast<PrivateHallRootTarget*>(controller.get());
  return hall ? std::shared_ptr<PrivateHallRootTarget>(controller, hall) : nullptr;
}

void PrivateHallRootLayer::loadPlists() {
  auto target = hallTarget();
  if (!target) return;
  for (const char* plist : kPlists) target->addPlist(plist);
}

void PrivateHallRootLayer::addProfileBar() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  ProfileNode::Options options;
  options.width = screen.width - kProfileLeft;
  profileBar_ = ProfileNode::create<PrivateProfileNode>(options);
  profileBar_->setPosition(kProfileLeft, screen.height - profileBar_->getContentSize().height);
  profileBar_->setTarget(getController());
  addChild(profileBar_, kMenuZ);
  setProfileNode(profileBar_);
}

void PrivateHallRootLayer::addTiles() {
  roomSprite_ = RoomSpriteNode::create();
  roomSprite_->setPosition(kRoomTileX, kTilesY);
  roomSprite_->setTarget(getController());
  addChild(roomSprite_, kContentZ);
  searchSprite_ = SearchSpriteNode::create();
  searchSprite_->setPosition(kSearchTileX, kTilesY);
  searchSprite_->setTarget(getController());
  addChild(searchSprite_, kContentZ);
}

void PrivateHallRootLayer::addBottomBar() {
  bottomNode_ = std::make_shared<PrivateBottomNode>();
  bottomNode_->setPosition(kBottomBarX, kBottomBarY);
  bottomNode_->setTarget(getController());
  addChild(bottomNode_, kContentZ);
}

void PrivateHallRootLayer::addInvitePanel(const PrivateShareWays& ways) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  inviteNode_ = std::make_shared<PrivateInviteNode>(ways);
  inviteNode_->setPosition(screen.width - kInviteFromRight, kInviteY);
  inviteNode_->setTarget(getController());
  addChild(inviteNode_, kContentZ);
}

void PrivateHallRootLayer::addCardFriendList(const PrivateShareWays& ways) {
  (void)ways;
  (void)kStripFromRight;
  (void)kStripFromRightAlone;
}

void PrivateHallRootLayer::reloadPrivateProfile(const PrivateSelfRoomInfoPtr& info) {
  if (profileBar_) profileBar_->resetHeartData(info ? info->totable() : pf::Table());
}

std::shared_ptr<HistoryRecordAlertLayer> PrivateHallRootLayer::getHistoryRecordAlertLayer() const {
  return historyRecord_.lock();
}

std::shared_ptr<CardFriendOperationListView> PrivateHallRootLayer::getOperationListView() const {
  return operationList_.lock();
}

std::shared_ptr<HistoryRecordAlertLayer> PrivateHallRootLayer::showHistoryRecordAlertLayer() { return nullptr; }

std::shared_ptr<CardFriendOperationListView> PrivateHallRootLayer::showOperationListView() { return nullptr; }

void PrivateHallRootLayer::reloadCardFriendViews(const std::optional<std::vector<CardFriendDataPtr>>& list) {
  (void)list;
}

void PrivateHallRootLayer::showHistoryRecords(const pf::Table& records) { (void)records; }

void PrivateHallRootLayer::onCardFriendListButtonClicked() {
  if (auto target = hallTarget()) target->onCardFriendListButtonClicked();
}

}  // namespace mj
