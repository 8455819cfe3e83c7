/*
 * Connects the private table's overlay with its controller. Updates from the controller go down
 * through getPrivateUiLayer(), and taps from the overlay go up through rootTarget(); both are
 * dynamic casts made anew on each call, and a null result drops the call. The chat dialog and the
 * dialogs opened from a seat head are built here instead, from the private manager's room data,
 * and pushed onto the alert root layer.
 */
#include "ui/views/private/table/PrivateTableRootLayer.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/models/st/STManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/chat/ChatAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateGameHeadNode.h"
#include "ui/views/private/table/PrivateHeadInfoAlertLayer.h"
#include "ui/views/private/table/PrivateOnlookerChatAlertLayer.h"
#include "ui/views/private/table/PrivateSettleCell.h"

namespace mj {
namespace {

// The atlases of the private overlay, beside the common table's.
constexpr const char* kAtlases[] = {
    "res/texture/private_table.plist", "res/texture/table_task.plist", "res/texture/room.plist",
    "res/texture/private_hall.plist",  "res/texture/private_layers.plist",
};

// Read from local data on each call; 0 stands in when no uid is stored.
int ownUid() { return pf::TableReader::valueOr(VKData().value(kUid, pf::Table(0)), 0); }

// The head's box on screen: its position less its anchor times its scaled size, with its scaled
// width and height (the table's layers are not scaled).
pf::Rect headRect(const pf::Node& head) {
  // For example, a head of 100 by 80 at scale 0.5, placed at (200, 100) with its anchor at (0.5,
  // 0.5), is 50 by 40 on screen and its lower-left corner is (175, 80) in its parent's space.
  const float width = head.getContentSize().width * head.getScaleX();
  const float height = head.getContentSize().height * head.getScaleY();
  pf::Vec2 corner(head.getPositionX() - head.getAnchorPoint().x * width,
                  head.getPositionY() - head.getAnchorPoint().y * height);
  // A node's position is given in its parent's space, so the parent converts the corner, not the
  // head itself. A head without a parent keeps the unconverted corner.
  if (const pf::Node* parent = head.getParent()) corner = parent->convertToWorldSpace(corner);
  return pf::Rect(corner.x, corner.y, width, height);
}

}  // namespace

PrivateTableRootLayer::PrivateTableRootLayer(std::shared_ptr<GameManagerBase> gameManager)
    : GameRootLayerBase(std::move(gameManager)) {
  // The constructor body runs before this class's newUiLayer() can be reached through a virtual
  // call, so the atlases are registered before the overlay looks up its pictures by name.
  for (const char* atlas : kAtlases) KitAtlas::addPlist(atlas);
}

std::shared_ptr<PrivateTableUiLayer> PrivateTableRootLayer::getPrivateUiLayer() const {
  return std::dynamic_pointer_cast<PrivateTableUiLayer>(getUiLayer());
}

// Null when the table runs on another kind of manager; the callers below then treat the player as
// no onlooker, or skip the invite list.
std::shared_ptr<PrivateManager> PrivateTableRootLayer::getPrivateManager() const {
  return std::dynamic_pointer_cast<PrivateManager>(getGameManager());
}

// getPrivateUiLayer() recognises the overlay by its type. An override that builds something other
// than a PrivateTableUiLayer turns the controller's updates into no-ops.
std::shared_ptr<GameUiLayerBase> PrivateTableRootLayer::newUiLayer() {
  return GameUiLayerBase::createFor<PrivateTableUiLayer>(*this, getGameManager());
}

// ---- for the controller ----

void PrivateTableRootLayer::updateDeskTipLabel(const std::string& text) {
  // Changes the text alone. The overlay creates this label hidden, so making it visible is a
  // separate step for the caller.
  auto overlay = getPrivateUiLayer();
  if (!overlay || !overlay->getDeskTipLabel()) return;
  // Plain text: whatever looks like markup is shown as it stands.
  overlay->getDeskTipLabel()->setString(RichLabel::escape(text));
}

void PrivateTableRootLayer::updateSpeechNode(const pf::Table& data) {
  if (auto overlay = getPrivateUiLayer()) overlay->updateSpeechNode(data);
}

void PrivateTableRootLayer::updateSpeechTipNode(int direction, bool show, int seconds) {
  if (auto overlay = getPrivateUiLayer()) overlay->updateSpeechTipNode(direction, show, seconds);
}

void PrivateTableRootLayer::updateHeartCostAnimNode(int direction, int amount) {
  if (auto overlay = getPrivateUiLayer()) overlay->updateHeartCostAnimNode(direction, amount);
}

// Nothing is escaped here, unlike in updateDeskTipLabel(), so markup inside the text takes effect.
// The same wrapper is written out in kNormalTextFormat; a change to the shadow belongs in both.
std::string PrivateTableRootLayer::getNormalText(const std::string& text) {
  return "<div shadow=1,-1,2,#000000>" + text + "</div>";
}

// ---- the common root's hooks ----

// The table's reset after the round is the controller's (it keeps a round still played and has
// no room to move the player to), but the settling ends here as at every table, or the
// controller's redraw would wait for the guard.
void PrivateTableRootLayer::seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) {
  endSettling();
  if (auto target = rootTarget()) target->seatLayerDidShowedSettle(seatLayer);
}

void PrivateTableRootLayer::biaoqingOnClicked(VKButton& button) {
  auto alerts = getAlertRootLayer();
  const auto rooms = getPrivateManager();
  if (!alerts) return;
  const int uid = ownUid();
  // Without a private manager the player counts as no onlooker and gets the table chat.
  const bool onlooker = rooms && rooms->isWatch(uid);
  // Counted before the dialog is created, so a tap is recorded even when no dialog comes up.
  if (STManager* st = gVKSTMgr()) st->stLEPrivateMenuClicked(kChatStatLabel);
  const std::string view = onlooker ? PrivateOnlookerChatAlertLayer::kViewName : "ChatAlertLayer";
  auto dialog = AlertViewRegistry::createView(view, {std::nullopt, {{"uid", uid}}, nullptr});
  if (!dialog) return;
  // The dialog grows out of the button's centre.
  const pf::Size size = button.getContentSize();
  // The start point is set before the push, so the dialog already has it when it is shown. A
  // dialog of another type is still pushed, just without a start point.
  if (auto chat = std::dynamic_pointer_cast<ChatAlertLayer>(dialog)) {
    chat->setStartShowPos(button.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2)));
  }
  alerts->pushAlertLayer(dialog);
}

void PrivateTableRootLayer::headNodeDidClicked(GameHeadNode& head) {
  // A head of another type, or one with no player data yet, ignores the tap.
  auto* privateHead = dynamic_cast<PrivateGameHeadNode*>(&head);
  const PrivatePlayerDataPtr player = privateHead ? privateHead->getPrivateData() : nullptr;
  if (!player) return;
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  if (!player->getVisible()) {
    // An empty seat: the invitation that follows asks for this seat.
    auto privateAlerts = std::dynamic_pointer_cast<PrivateAlertRootLayer>(alerts);
    // The invite list needs both the private alert root and the room data; if either is absent,
    // the tap on an empty seat does nothing.
    const auto rooms = getPrivateManager();
    if (!privateAlerts || !rooms) return;
    // Made an array explicitly, so with no candidates the dialog receives an empty list instead of
    // a null value.
    pf::Table list = pf::Table::array();
    if (const auto invitable = rooms->getInvitedList()) {
      for (const auto& candidate : *invitable) list.push_back(candidate->totable());
    }
    privateAlerts->showInviteListViewAlertLayer({{"cardFriendList", list}, {"direction", player->getDirection()}});
    return;
  }
  // The factory is virtual and may return null, in which case no card is opened. The head's
  // rectangle is handed over before the push, while the head is known to be in place.
  auto card = newPrivateHeadInfoAlertLayer(headInfoValues(*player));
  if (!card) return;
  card->setHeadCellRect(headRect(head));
  alerts->pushAlertLayer(card);
}

pf::Table PrivateTableRootLayer::headInfoValues(const PrivatePlayerData& player) const {
  const auto rooms = getPrivateManager();
  const auto cardFriends = gMgr().getCardFriendManager();
  const int uid = static_cast<int>(player.getUid());
  // A player who has just left has no record in the room: neither muted nor online.
  const PrivatePlayerDataPtr record = rooms ? rooms->getPlayerData(uid) : nullptr;
  // The player's data comes from the tapped head, but isMicro and isOnline come from the room's
  // record. Each lookup is guarded: without a room manager isHost, isMicro, isInDesk, isWatch and
  // isOnline are false, and without a card friend manager isInvite and isFriend are false. Note
  // that isMicro is true for a silenced player.
  return {{"uid", uid},
          {"data", player.totable()},
          {"isHorn", true},
          {"isSelf", uid == ownUid()},
          {"isHost", rooms && rooms->isHost()},
          {"isMicro", record && record->getSilence()},
          {"isInDesk", rooms && rooms->isInDesk(uid)},
          {"isWatch", rooms && rooms->isWatch(uid)},
          {"isInvite", cardFriends && cardFriends->isInvite(uid)},
          {"isOnline", record && record->getOnline()},
          {"isFriend", cardFriends && cardFriends->isFriend(uid)}};
}

std::shared_ptr<PrivateHeadInfoAlertLayer> PrivateTableRootLayer::newPrivateHeadInfoAlertLayer(const pf::Table& values) {
  return PrivateHeadInfoAlertLayer::create(values);
}

// ---- the overlay's taps ----

void PrivateTableRootLayer::roomPlayerInfoOnClicked(pf::Node& sender) {
  if (auto target = rootTarget()) target->roomPlayerInfoOnClicked(sender);
}

void PrivateTableRootLayer::roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) {
  if (auto target = rootTarget()) target->roomPlayerInfoOnClickedClose(list);
}

void PrivateTableRootLayer::listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) {
  if (auto target = rootTarget()) target->listViewHeadNodeOnClicked(cell);
}

void PrivateTableRootLayer::curRecordOnClicked(pf::Node& sender) {
  // The controller's method has a slightly different name from the overlay's, so the two are not
  // interchangeable when searching for callers.
  if (auto target = rootTarget()) target->onCurRecordOnClicked(sender);
}

void PrivateTableRootLayer::gameSettingOnClicked(PrivateTableMoreMenu& menu) {
  if (auto target = rootTarget()) target->gameSettingOnClicked(menu);
}

void PrivateTableRootLayer::tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) {
  if (auto target = rootTarget()) target->tableMoreMenuDidClickedAudio(menu);
}

void PrivateTableRootLayer::onInviteDidClicked() {
  // The overlay sends no argument with this tap, so the root passes itself to give the controller
  // the view to act on. The other taps without arguments do the same.
  if (auto target = rootTarget()) target->onInviteDidClicked(*this);
}

void PrivateTableRootLayer::onTurnStartOnClicked() {
  if (auto target = rootTarget()) target->onTurnStartOnClicked(*this);
}

void PrivateTableRootLayer::onOffDeskOnClicked() {
  if (auto target = rootTarget()) target->onOffDeskOnClicked(*this);
}

void PrivateTableRootLayer::turnContinueOnClicked(VKButton& button) {
  if (auto target = rootTarget()) target->turnContinueOnClicked(button);
}

void PrivateTableRootLayer::pauseLayerContinueOnClicked() {
  if (auto target = rootTarget()) target->pauseLayerContinueOnClicked(*this);
}

void PrivateTableRootLayer::pauseLayerFinishOnClicked() {
  if (auto target = rootTarget()) target->pauseLayerFinishOnClicked(*this);
}

void PrivateTableRootLayer::applyCardNodeOnClicked() {
  if (auto target = rootTarget()) target->applyCardNodeOnClicked(*this);
}

void PrivateTableRootLayer::onSpeechOnClicked(pf::Node& button, const std::string& phase) {
  if (auto target = rootTarget()) target->onSpeechOnClicked(button, phase);
}

void PrivateTableRootLayer::profileDidClickedAddHeart(pf::Node& sender) {
  if (auto target = rootTarget()) target->profileDidClickedAddHeart(sender);
}

void PrivateTableRootLayer::heartCallback() {
  if (auto target = rootTarget()) target->heartCallback(*this);
}

// The returned shared pointer keeps the controller alive until the forwarded call ends, even if
// that call makes the root let go of it.
std::shared_ptr<PrivateTableRootTarget> PrivateTableRootLayer::rootTarget() const {
  return std::dynamic_pointer_cast<PrivateTableRootTarget>(getController());
}

}  // namespace mj
