/*
 * Builds the private hall's screen in the constructor and passes it new data afterwards. The
 * controller comes first, because it supplies the atlases and the share ways and receives the taps
 * of the views. The share ways decide whether the invite panel exists and where the card-friend
 * strip stands. Later the reload methods hand new data to the views, and the show methods open the
 * records dialog and the operation list on top; these two are held weakly, so each reads as null
 * once it is destroyed.
 */
#include "ui/views/private/PrivateHallRootLayer.h"

#include "ui/views/private/CardFriendListView.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "ui/views/private/HistoryRecordAlertLayer.h"
#include "ui/views/private/PrivateHallBackgroundLayer.h"
#include "ui/views/public/SceneMenuNode.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// Names with FromTop or FromRight are distances from that screen edge, so these parts move with
// the screen size; the tiles and the bottom bar have fixed positions.
constexpr float kBannerFromTop = 140;
constexpr float kTilesY = 300;
constexpr float kRoomTileX = 260;
constexpr float kSearchTileX = 560;
constexpr float kBottomBarX = 30;
constexpr float kBottomBarY = 8;
constexpr float kInviteFromRight = 115;
constexpr float kInviteY = 320;
// The strip's lower left corner: beside the invite panel, or at the right edge without one.
constexpr float kStripFromRight = 371;
constexpr float kStripFromRightAlone = 156;
constexpr float kStripY = 60;
constexpr float kRecordsDrop = 30;

// The atlases of the hall and of the views it opens (records, lists, dialogs).
constexpr const char* kPlists[] = {
    "texture/room.plist",       "texture/private.plist",    "texture/home.plist",       "texture/table_head.plist",
    "texture/button.plist",     "texture/private_table.plist", "texture/table_task.plist", "texture/table_profile.plist",
    "texture/private_hall.plist"};

}  // namespace

PrivateHallRootLayer::PrivateHallRootLayer(const pf::Table& params, const ViewTargetPtr& controller)
    : SceneRootLayer(params) {
  // hallTarget reads the controller, so it must be set before loadPlists and before the share ways
  // are asked for.
  setController(controller);
  // The atlases have to be in place before the views below look up their images.
  loadPlists();
  auto background = LayerBase::create<PrivateHallBackgroundLayer>();
  addChild(background, kBackgroundZ);
  setBackgroundLayer(background);
  // The menu lies above every element of the hall for its return button; its strip and the
  // button's backing would darken the profile bar, so they lie under the bar instead.
  topBar_ = SceneMenuNode::newTopBar();
  // If addProfileBar ran before these two, they would cover the profile bar: all three have z 2
  // and are drawn in the order added.
  addChild(topBar_, kTopBarZ);
  addChild(SceneMenuNode::newReturnBacking(), kTopBarZ);
  addProfileBar();
  auto menu = std::make_shared<SceneMenuNode>(pf::Table{{"hideTopBar", true}, {"isNotBackBg", true}});
  menu->setTarget(controller);
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  nameLabel_ = std::make_shared<PrivateHallNameNode>();
  // Midway between the two tiles: (260 + 560) / 2 = 410.
  nameLabel_->setPosition((kRoomTileX + kSearchTileX) / 2, screen.height - kBannerFromTop);
  addChild(nameLabel_, kContentZ);
  addTiles();
  addBottomBar();
  const auto target = hallTarget();
  // Without a hall target no share way is on, so the panel is left out and the strip moves to the
  // right edge.
  const PrivateShareWays ways = target ? target->getShareWayList() : PrivateShareWays{};
  if (ways.any()) addInvitePanel(ways);
  addCardFriendList(ways);
}

std::shared_ptr<PrivateHallRootTarget> PrivateHallRootLayer::hallTarget() const {
  auto controller = getController();
  auto* hall = dynamic_cast<PrivateHallRootTarget*>(controller.get());
  // The result points at the interface but shares ownership of the controller, which stays alive
  // while the caller holds it.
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
  // The bar runs from x = 90 to the right edge; on a screen 1280 wide it is 1190 wide.
  options.width = screen.width - kProfileLeft;
  profileBar_ = ProfileNode::create<PrivateProfileNode>(options);
  profileBar_->setPosition(kProfileLeft, screen.height - profileBar_->getContentSize().height);
  profileBar_->setTarget(getController());
  addChild(profileBar_, kProfileZ);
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
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  cardFriendList_ = CardFriendListView::create(std::nullopt, ways.count());
  // On a screen 1280 wide the strip's x is 909 beside the panel and 1124 without it.
  cardFriendList_->setPosition(screen.width - (ways.any() ? kStripFromRight : kStripFromRightAlone), kStripY);
  cardFriendList_->setTarget(getController());
  cardFriendList_->addTouchListener();
  cardFriendList_->setClickedListener([this](CardFriendListView&) { onCardFriendListButtonClicked(); });
  addChild(cardFriendList_, kContentZ);
}

void PrivateHallRootLayer::reloadPrivateProfile(const PrivateSelfRoomInfoPtr& info) {
  // Without a room record the hearts are reset with a null table rather than left as they were.
  if (profileBar_) profileBar_->resetHeartData(info ? info->totable() : pf::Table());
}

std::shared_ptr<HistoryRecordAlertLayer> PrivateHallRootLayer::getHistoryRecordAlertLayer() const {
  return historyRecord_.lock();
}

std::shared_ptr<CardFriendOperationListView> PrivateHallRootLayer::getOperationListView() const {
  return operationList_.lock();
}

std::shared_ptr<HistoryRecordAlertLayer> PrivateHallRootLayer::showHistoryRecordAlertLayer() {
  auto dialog = HistoryRecordAlertLayer::create();
  dialog->setTarget(getController());
  // The menu bar stays above it: the list stands lower, so that its close button shows under the bar.
  if (const auto& frame = dialog->getRootNode()) frame->setPositionY(frame->getPositionY() - kRecordsDrop);
  // It opens at once, without the dialogs' growing animation.
  addChild(dialog, kDialogZ);
  // The layer's child list keeps the dialog alive; this weak reference only finds it again.
  historyRecord_ = dialog;
  return dialog;
}

std::shared_ptr<CardFriendOperationListView> PrivateHallRootLayer::showOperationListView() {
  auto list = CardFriendOperationListView::create();
  // In the strip's place: the same top and right edge, growing to the left and down.
  const pf::Vec2 stripAt = cardFriendList_->getPosition();
  const pf::Size strip = cardFriendList_->getContentSize();
  const pf::Size size = list->getContentSize();
  // Both positions are lower left corners, so the sizes bring the upper right corners together: a
  // strip at x 909, 100 wide, and a list 400 wide give x = 609.
  list->setPosition(stripAt.x + strip.width - size.width, stripAt.y + strip.height - size.height);
  list->setTarget(getController());
  list->setHiddenListener([this](CardFriendOperationListView& hidden) {
    // A list that hides after a newer one has opened must not clear the newer one's reference.
    if (operationList_.lock().get() == &hidden) operationList_.reset();
  });
  addChild(list, kDialogZ);
  operationList_ = list;
  return list;
}

void PrivateHallRootLayer::reloadCardFriendViews(const std::optional<std::vector<CardFriendDataPtr>>& list) {
  if (cardFriendList_) {
    cardFriendList_->setDataSource(list);
    cardFriendList_->reloadListView();
  }
  // The locked pointer keeps the list alive through both calls; with none open only the strip is
  // refreshed.
  if (auto operations = getOperationListView()) {
    operations->setDataSource(list);
    operations->reloadListView();
  }
}

void PrivateHallRootLayer::showHistoryRecords(const pf::Table& records) {
  auto dialog = showHistoryRecordAlertLayer();
  std::vector<pf::Table> rows;
  // Anything but an array opens the dialog with no rows.
  if (records.is_array()) rows.assign(records.begin(), records.end());
  dialog->setDataSource(std::move(rows));
  dialog->reloadListView();
}

void PrivateHallRootLayer::onCardFriendListButtonClicked() {
  if (auto target = hallTarget()) target->onCardFriendListButtonClicked();
}

}  // namespace mj
