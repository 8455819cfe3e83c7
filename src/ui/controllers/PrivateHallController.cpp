/*
 * Turns taps in the private hall's views and dialogs into requests to the private-room managers,
 * and fills those views from what the managers hold. The init methods put the scene, guide and
 * dialog roots in place; the typed getters cast the stored roots back and give null when one is
 * absent, so the handlers check before use. On entry the requests go out first, then either the
 * guide starts or the views are filled from data already held. The own tile, the friend rows and
 * the search results all lead into enterPrivateScene, which refuses while an online gold round is
 * running. Two flags carry state between calls: one spaces out searches, the other stops the gift
 * from being offered again.
 */
#include "ui/controllers/PrivateHallController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/CustomConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/LocalDataKeys.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/controllers/components/ShareComponent.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/private/PrivateShareLink.h"
#include "ui/views/private/SearchCell.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Reports a tap under its menu label, and does nothing when there is no statistics manager. The
// label is the key the tap is counted under, so changing its text starts a separate count.
void stHallMenu(const std::string& label) {
  if (STManager* st = gVKSTMgr()) st->stLEPrivateHallMenuClicked(label);
}

}  // namespace

void PrivateHallController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  // A lost connection is answered by the network-error dialog, not by a login in place.
  setEnableAutoLogin(false);
  // Both gates start open. The first closes for kSearchCoolDown seconds after each accepted
  // search; the second closes once the gift has been taken.
  searchAllowed_ = true;
  giftAllowed_ = true;
}

void PrivateHallController::initSceneRootLayer(const pf::Table& params) {
  // shared_from_this needs a shared_ptr that already owns the controller, so this cannot run from
  // the constructor.
  auto self = std::static_pointer_cast<PrivateHallController>(shared_from_this());
  auto root = std::make_shared<PrivateHallRootLayer>(params, std::static_pointer_cast<ViewTarget>(self));
  addChild(root, kSceneRootZ);
  setSceneRootLayer(root);
}

void PrivateHallController::initGuideRootLayer(const pf::Table& params) {
  // Over the dialogs, at their depth: added after the dialog root, so it draws above it.
  auto guide = createGuideRootLayer(params);
  addChild(guide, kAlertRootZ);
  guide->setController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  setGuideRootLayer(guide);
  // The typed getter reads the stored guide root, so it works only after setGuideRootLayer above.
  // The hall root must exist by now too: without it the guide gets neither its elements nor its
  // finish callback.
  auto privateGuide = getPrivateGuideRootLayer();
  auto root = getPrivateHallRootLayer();
  if (!privateGuide || !root) return;
  privateGuide->setHall(root);
  privateGuide->setElements({root->getRoomSpriteNode(), root->getNameLabel(), root->getInviteNode(), root->getSearchNode()});
  // The end of the guide leads to the gift dialog, which checks for itself whether a gift is still
  // due.
  privateGuide->setOnFinished([this] { showPrivateGiftAlertLayer(); });
}

// The dialog root has to be of this type, or getPrivateAlertRootLayer casts to null and the hall's
// own dialogs silently stop opening.
AlertRootLayerPtr PrivateHallController::createAlertRootLayer(const pf::Table& params) {
  return LayerBase::create<PrivateAlertRootLayer>(params);
}

std::shared_ptr<GuideRootLayer> PrivateHallController::createGuideRootLayer(const pf::Table&) {
  return std::make_shared<PrivateGuideRootLayer>();
}

std::shared_ptr<PrivateHallRootLayer> PrivateHallController::getPrivateHallRootLayer() const {
  return std::dynamic_pointer_cast<PrivateHallRootLayer>(getSceneRootLayer());
}

std::shared_ptr<PrivateAlertRootLayer> PrivateHallController::getPrivateAlertRootLayer() const {
  return std::dynamic_pointer_cast<PrivateAlertRootLayer>(getAlertRootLayer());
}

std::shared_ptr<PrivateGuideRootLayer> PrivateHallController::getPrivateGuideRootLayer() const {
  return std::dynamic_pointer_cast<PrivateGuideRootLayer>(getGuideRootLayer());
}

void PrivateHallController::toast(const std::string& text) { addToast(text, ToastRootLayer::kDefaultDuration); }

// ---- entry and leaving ----

void PrivateHallController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // The hall is entered logged in; without a login there is nobody to ask.
  if (getIsLogin()) {
    gMgr().getPrivateHallManager()->requestPrivateSelfRoomInfo();
    gMgr().getCardFriendManager()->requestCardFriendList();
    // The records are asked for kRecordRequestDelay (1 s) after the two requests above, on a timer
    // bound to this node.
    NodeHelpers::performWithDelay(*this, [] { gMgr().getPrivateHallManager()->requestGameRecord(); }, kRecordRequestDelay);
  }
  // A due guide replaces the normal start: the return below skips the reloads, and a pending
  // kick-out notice is neither shown nor cleared on this path.
  if (checkGuide()) {
    if (STManager* st = gVKSTMgr()) st->stSinglePrivateGuideBegin(1);
    if (auto alerts = getPrivateAlertRootLayer()) alerts->showGuideStartLayer();
    return;
  }
  // These calls show what the managers hold at this moment; they do not wait for the answers to
  // the requests above.
  showKickOutToast();
  reloadRoomInfo();
  reloadCardfriend();
  reloadPrivateProfile();
}

void PrivateHallController::backOnClicked() {
  if (AppContext* application = app()) application->enterScene("HomeScene");
}

// The switch to the home scene is asked for before reconnecting. Without an application context
// the switch is skipped, but connectAgain still runs.
void PrivateHallController::loginAgain() {
  if (AppContext* application = app()) application->enterScene("HomeScene");
  connectAgain();
}

// ---- reloads ----

void PrivateHallController::reloadCardfriend() {
  const auto list = gMgr().getCardFriendManager()->sortCardFriendListByStatus();
  auto root = getPrivateHallRootLayer();
  if (!root) return;
  root->reloadCardFriendViews(list);
  // A null list has already been passed to the hall root above; an open search dialog is left with
  // the rows it has.
  if (!list) return;
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  // The lookup finds the search dialog only while the dialog root holds one, so this does nothing
  // when it is closed.
  auto search = std::dynamic_pointer_cast<PrivateSearchAlertLayer>(alerts->getAlertLayerWithId(AlertId::kPrivateHallSearchAlertLayer));
  if (search) search->reloadData(list);
}

void PrivateHallController::reloadRoomInfo() {
  auto root = getPrivateHallRootLayer();
  if (!root) return;
  auto hall = gMgr().getPrivateHallManager();
  root->getRoomSpriteNode()->updateRoomLabel(hall->getPeopleNum(), hall->getStatus());
  root->getNameLabel()->reloadView();
}

void PrivateHallController::reloadPrivateProfile() {
  if (auto root = getPrivateHallRootLayer()) root->reloadPrivateProfile(gMgr().getPrivateHallManager()->getSelfRoomInfo());
}

void PrivateHallController::showKickOutToast() {
  auto hall = gMgr().getPrivateHallManager();
  const pf::Table& kick = hall->getKickHostData();
  // Null and an empty object both mean that no notice is waiting.
  if (kick.is_null() || (kick.is_object() && kick.empty())) return;
  toast("您已被房主请离房间");
  // Clearing the notice after the toast keeps the next entry from repeating it.
  hall->setKickHostData(pf::Table());
}

// True means that a debt stands in the way, even when there is no dialog root to say so. Owing 500
// with 300 gold leaves 200, so the not-enough dialog opens; with 500 gold the difference is 0 and
// the plain debt dialog opens; owing 0 returns false. Unknown gold counts as 0.
bool PrivateHallController::checkOwe() {
  const long long owe = gMgr().getPrivateHallManager()->getOwe();
  const long long gold = gMgr().getUserManager()->getGold().value_or(0);
  auto alerts = getPrivateAlertRootLayer();
  if (owe - gold > 0) {
    if (alerts) alerts->showOweNotEoughAlertLayer(gold, owe);
    return true;
  }
  if (owe > 0) {
    if (alerts) alerts->showOweAlertLayer(gold, owe);
    return true;
  }
  return false;
}

// True means the guide still has to run; without a guide root it is false, so the hall starts
// normally.
bool PrivateHallController::checkGuide() {
  return getGuideRootLayer() != nullptr && !gMgr().getGuideManager()->isPrivateGuideDone();
}

PrivateShareWays PrivateHallController::getShareWayList() {
  // The braces fill the result by position, so the WX, QQ, QC order must match the order of the
  // fields in PrivateShareWays.
  auto params = gMgr().getOnlineParamManager();
  return {params->getBoolValueWithVersionCode(kConfigShareOpenWX),
          params->getBoolValueWithVersionCode(kConfigShareOpenQQ),
          params->getBoolValueWithVersionCode(kConfigShareOpenQC)};
}

// ---- room entry ----

bool PrivateHallController::isInOnlineGoldRound() const {
  const auto& round = gMgr().getSeatManager()->getSeatData();
  // Without seat data or a login there is no round to protect, so entry is not blocked.
  if (!round || !gMgr().getLoginManager()->getIsLogin()) return false;
  return round->getModeType() == kGameOnlineMode &&
         (round->getStatus() == kSeatPlaying || round->getStatus() == kSeatLack);
}

// Common way into a room for the tile, the friend rows and the search. A running online gold round
// ends it with a dialog before the host id is touched, so a refused entry leaves the private
// manager as it was.
void PrivateHallController::enterPrivateScene(std::int64_t hostUid) {
  if (isInOnlineGoldRound()) {
    if (auto alerts = getAlertRootLayer()) alerts->addAlertLayerWithConfig(AlertId::kExistGame);
    return;
  }
  auto rooms = gMgr().getPrivateManager();
  // Host and position are stored before the request is sent, so they are in place whenever the
  // answer comes.
  rooms->setHostId(hostUid);
  rooms->setEnterPosition(0);
  rooms->requestEnterRoom(hostUid, 0, 0);
  if (auto loading = getLoadingRootLayer()) {
    LoadingParams params;
    params.text = kEnterLoadingText;
    params.needBlock = true;
    params.delayShowTime = kEnterLoadingDelay;
    params.delayTime = kEnterLoadingTime;
    loading->showLoading(params);
  }
}

void PrivateHallController::roomDidClicked(RoomSpriteNode&) {
  stHallMenu("我的房间");
  // The debt is checked here because enterPrivateScene does not look at it. The tap has been
  // counted by then, even if the debt stops the entry.
  if (checkOwe()) return;
  enterPrivateScene(getOwnUid().value_or(0));
}

// ---- the hall's views ----

void PrivateHallController::searchDidClickedAdd(RoomSpriteNode&) {
  stHallMenu("搜索房间");
  // The dialog starts with the current sorted list; reloadCardfriend refreshes it while it stays
  // open.
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showSearchAlertLayer(gMgr().getCardFriendManager()->sortCardFriendListByStatus());
}

void PrivateHallController::onShopSpriteClicked(PrivateBottomNode&) {
  stHallMenu("PK礼包");
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showPrivatePackageAlertLayer();
}

void PrivateHallController::onGameRuleSpriteClicked(PrivateBottomNode&) {
  stHallMenu("玩法说明");
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showGameRuleAlertLayer();
}

void PrivateHallController::onRecordSpriteClicked(PrivateBottomNode&) {
  stHallMenu("历史战绩");
  const pf::Table& records = gMgr().getPrivateHallManager()->getRecordList();
  // Anything but a filled array counts as no games played.
  if (!records.is_array() || records.empty()) {
    toast("您还没有在牌友房打过牌，没有历史战绩哦");
    return;
  }
  auto root = getPrivateHallRootLayer();
  if (!root) return;
  root->showHistoryRecords(records);
}

// True shares through WeChat, false through QQ. sharePrivateRoom hands back a text only when it
// refuses, and that text becomes the toast.
void PrivateHallController::inviteByLink(bool weChat) {
  if (const auto refusal = sharePrivateRoom(weChat)) toast(*refusal);
}

void PrivateHallController::onWXSpriteClicked(PrivateInviteNode&) {
  stHallMenu("微信分享");
  inviteByLink(true);
}

void PrivateHallController::onQQSpriteClicked(PrivateInviteNode&) {
  stHallMenu("QQ分享");
  inviteByLink(false);
}

void PrivateHallController::onQRSpriteClicked(PrivateInviteNode&) {
  stHallMenu("二维码");
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showQRSpriteAlertLayer();
}

// The strip's own callback ends in the same steps as the call without a sender.
void PrivateHallController::onCardFriendListButtonClicked(CardFriendListView&) { onCardFriendListButtonClicked(); }

void PrivateHallController::onCardFriendListButtonClicked() {
  auto root = getPrivateHallRootLayer();
  if (!root) return;
  // The list opens in the strip's place.
  if (const auto& strip = root->getCardFriendListView()) strip->setVisible(false);
  root->showOperationListView();
  reloadCardfriend();
  // The friend count is part of the label: 12 friends report 牌友-12, an unknown count 牌友-0.
  const auto count = gMgr().getCardFriendManager()->getCardFriendCount();
  stHallMenu("牌友-" + std::to_string(count.value_or(0)));
}

// ---- records ----

// The standings name the room the game was played in, which need not be the player's own room;
// only a record without a room number falls back on the own room.
void PrivateHallController::showStandings(const HistoryRecordCell& cell) {
  const pf::Table& game = cell.getDataSource();
  // A numeric rid such as 1024 is kept. A rid stored as text fails the number check just like a
  // missing one, and the own room's id takes its place.
  pf::Table rid = pf::TableReader::field(game, "rid");
  if (!rid.is_number()) rid = gMgr().getPrivateHallManager()->getRoomId();
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showCurrentRecordAlertLayer({{"rid", rid}, {"game", game}});
}

void PrivateHallController::recordCellDidViewClicked(HistoryRecordAlertLayer&, HistoryRecordCell& cell) { showStandings(cell); }

void PrivateHallController::recordCellDidShareClicked(HistoryRecordAlertLayer&, HistoryRecordCell& cell) {
  // The standings open first and the capture waits kShareCaptureDelay, so that the dialog is on
  // screen when the picture is taken. Without a ShareComponent the standings simply stay open.
  showStandings(cell);
  NodeHelpers::performWithDelay(*this, [this] {
    if (auto* share = findComponent<ShareComponent>()) share->shareScreenToWX();
  }, kShareCaptureDelay);
}

// ---- the operation list ----

void PrivateHallController::onOperationListButtonClicked(CardFriendOperationListView& list) {
  // A player card opened from a row belongs to this list, so it closes with it.
  if (auto alerts = getAlertRootLayer()) {
    if (auto card = alerts->getAlertLayerWithId(AlertId::kPrivatePlayerInfo)) card->hide(false);
  }
  if (auto root = getPrivateHallRootLayer()) {
    // Undoes the hiding in onCardFriendListButtonClicked; without it the strip would stay
    // invisible after the list closes.
    if (const auto& strip = root->getCardFriendListView()) strip->setVisible(true);
  }
  list.hide(false);
  reloadCardfriend();
}

void PrivateHallController::listViewEnterOnClicked(CardFriendOperationListView&, CardFriendOperationCell& cell) {
  enterPrivateScene(cell.getUid());
}

void PrivateHallController::listViewInviteOnClicked(CardFriendOperationListView&, CardFriendOperationCell& cell) {
  // Each row refuses for 5 s after a press.
  if (!cell.getCanInvite()) {
    toast("您的操作太频繁");
    return;
  }
  // The toast confirms the press, not the delivery: it appears before the request is sent.
  toast("邀请信息已发送");
  gMgr().getPrivateManager()->requestCardFriendEnterRoom(static_cast<int>(cell.getUid()), 0);
  if (STManager* st = gVKSTMgr()) st->stLEPrivateInvitFriend(cell.getUid());
}

// Keeps at most one player card open. With the card of 1001 open, a touch on row 1001 changes
// nothing; a touch on row 1002 hides it and opens the card of 1002; a press on a button in row
// 1002 hides it and opens none.
void PrivateHallController::listViewHeadOnClicked(CardFriendOperationCell& cell, bool buttonPressed) {
  auto alerts = getPrivateAlertRootLayer();
  if (!alerts) return;
  if (auto open = alerts->getAlertLayerWithId(AlertId::kPrivatePlayerInfo)) {
    if (open->getTag() == static_cast<int>(cell.getUid())) return;
    open->hide(false);
  }
  if (buttonPressed) return;
  const int uid = static_cast<int>(cell.getUid());
  auto rooms = gMgr().getPrivateManager();
  auto cardFriends = gMgr().getCardFriendManager();
  const auto friendData = cardFriends->getFriendDataByUid(uid);
  // The first flags are fixed for the hall; desk, watch, invite and friend states are read from
  // the managers for this uid. The data entry is added only when the friend's record is found.
  pf::Table values = {{"uid", uid},
                      {"isHall", true},
                      {"isHost", true},
                      {"isHorn", true},
                      {"isMicro", true},
                      {"isInDesk", rooms->isInDesk(uid)},
                      {"isWatch", rooms->isWatch(uid)},
                      {"isInvite", cardFriends->isInvite(uid)},
                      {"isFriend", cardFriends->isFriend(uid)}};
  if (friendData) values["data"] = friendData->totable();
  // The card is tagged with its uid, so that a second touch on the same row leaves it.
  if (auto card = alerts->showPlayerInfoAlertLayer(values)) card->setTag(uid);
}

void PrivateHallController::playerInfoCardFriendOnClicked(AlertLayerBase& card, int) {
  // The hall opens cards of card friends only: the button always deletes.
  gMgr().getCardFriendManager()->requestDeleteCardFriend(card.getTag());
  card.hide(true);
  if (STManager* st = gVKSTMgr()) st->stLEPrivatePlayerInfoClicked("删除牌友");
}

void PrivateHallController::playerInfoInviteOnClicked(AlertLayerBase& card, int buttonTag) {
  auto rooms = gMgr().getPrivateManager();
  const int uid = card.getTag();
  // Button 1 asks for position 1 and button 2 for position 5, both without a toast; button 3
  // invites. Other tags do nothing, and the card stays open in each case.
  if (buttonTag == 1) rooms->requestSetPlayerPosition(uid, 1);
  if (buttonTag == 2) rooms->requestSetPlayerPosition(uid, 5);
  if (buttonTag != 3) return;
  toast("邀请信息已发送");
  rooms->requestCardFriendEnterRoom(uid, 0);
  if (STManager* st = gVKSTMgr()) st->stLEPrivatePlayerInfoClicked("邀请");
}

void PrivateHallController::heartCallback(NodeBase&) { gMgr().getPrivateHallManager()->requestHeartInfo(); }

// ---- search ----

void PrivateHallController::searchOnClicked(AlertLayerBase&, const std::optional<std::string>& number) {
  // The cool-down is tested before the input, so a press during it gets the too-often toast even
  // with an empty field.
  if (!searchAllowed_) {
    toast("搜索太频繁");
    return;
  }
  if (!number || number->empty()) {
    toast("输入不能为空");
    return;
  }
  // An empty input has returned by now and costs no waiting time. The timer alone reopens the
  // gate, whatever the answer: after a search at 0 s, a press at 2 s is refused and one at 4 s
  // goes through.
  searchAllowed_ = false;
  NodeHelpers::performWithDelay(*this, [this] { searchAllowed_ = true; }, kSearchCoolDown);
  gMgr().getCardFriendManager()->requestSearchRoom(*number);
}

void PrivateHallController::numberOnClicked(AlertLayerBase&) { toast("您输入的房间号过长"); }

void PrivateHallController::listViewEnterOnClicked(AlertLayerBase&, SearchCell& row) { enterPrivateScene(row.getUid()); }

// Reports under the same label as the invite panel's handler, so the statistics do not tell the
// two places apart.
void PrivateHallController::onQQSpriteClicked(pf::Node&) {
  stHallMenu("QQ分享");
  inviteByLink(false);
}

void PrivateHallController::onWXSpriteClicked(pf::Node&) {
  stHallMenu("微信分享");
  inviteByLink(true);
}

// Works on the manager's latest search answer. A friend's room or the player's own is entered
// directly; for a stranger's room the answer decides between a refusal and the application dialog.
void PrivateHallController::searchResultAlertConfirm(AlertLayerBase&, bool isFriend) {
  const pf::Table& answer = gMgr().getCardFriendManager()->getSearchResult();
  const std::int64_t host = pf::TableReader::fieldOr(answer, "uid", std::int64_t{0});
  if (isFriend || host == getOwnUid().value_or(0)) {
    enterPrivateScene(host);
    return;
  }
  // The mere presence of a fail code ends the attempt: 1 and 2 have a toast, any other value ends
  // it silently. Only an answer without the field leads to an application.
  if (const auto fail = pf::TableReader::fieldAs<int>(answer, "fail")) {
    if (*fail == 1) toast("该房主设置了不允许陌生人加入");
    if (*fail == 2) toast("您当前牌友已满，不能申请进房");
    return;
  }
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showApplicationAlertLayer();
}

void PrivateHallController::applicationAlertLayerConfirm(AlertLayerBase&, const std::optional<std::string>& text) {
  const pf::Table& answer = gMgr().getCardFriendManager()->getSearchResult();
  // The dialog carries no uid, so the host comes from the same search answer that opened it.
  const int host = pf::TableReader::fieldOr(answer, "uid", 0);
  // The server wants a message: a missing one is a blank.
  const SendResult sent = gMgr().getCardFriendManager()->requestApplyCardFriend(host, text.value_or(" "), 1);
  if (STManager* st = gVKSTMgr()) st->stLEApplyCardFriend(host);
  // The dialogs close only when the request was sent; otherwise they stay, and the player can
  // confirm again. The statistics above count the attempt either way.
  if (sent && getAlertRootLayer()) getAlertRootLayer()->popAllAlertLayer();
}

// ---- owed gold ----

void PrivateHallController::goldAlertDidClickedSettle(AlertLayerBase&) {
  const long long owe = gMgr().getPrivateHallManager()->getOwe();
  // The dialog stays until the payback answer removes it.
  if (gMgr().getUserManager()->getGold().value_or(0) >= owe) gMgr().getPrivateHallManager()->requestPayback();
}

void PrivateHallController::oweGoldAlertLayerDidClickedSettle(AlertLayerBase& dialog) {
  const long long owe = gMgr().getPrivateHallManager()->getOwe();
  const long long gold = gMgr().getUserManager()->getGold().value_or(0);
  if (gold < owe) {
    // The dialog gets the whole debt, not the shortfall: owing 800 with 500 gold passes 800. The
    // debt dialog itself is not hidden on this path.
    if (auto alerts = getPrivateAlertRootLayer()) alerts->showGoldNoEnoughAlertLayer(owe, kOweGoldLabel);
    return;
  }
  gMgr().getPrivateHallManager()->requestPayback();
  // Unlike goldAlertDidClickedSettle, this one closes its dialog at once, without waiting for the
  // payback answer.
  dialog.hide(true);
}

// ---- guide ----

void PrivateHallController::guideStartOnClicked(AlertLayerBase&) {
  // The guide root runs the steps; the start dialog hides itself.
  if (auto guide = getPrivateGuideRootLayer()) guide->guideStartOnClicked();
}

// ---- gift ----

void PrivateHallController::showPrivateGiftAlertLayer() {
  auto hall = gMgr().getPrivateHallManager();
  // The gift is due only while the room status is kFirstTime. The flag is needed besides it,
  // because getFreeGift leaves the status as it is.
  if (hall->getStatus() != static_cast<int>(PrivateRoomStatus::kFirstTime) || !giftAllowed_) return;
  if (auto alerts = getPrivateAlertRootLayer()) alerts->showPrivateGiftAlertLayer(hall->getGift());
}

void PrivateHallController::getFreeGift() {
  auto hall = gMgr().getPrivateHallManager();
  if (hall->getStatus() != static_cast<int>(PrivateRoomStatus::kFirstTime)) return;
  // Closing the gate first keeps showPrivateGiftAlertLayer from offering the gift again during
  // this visit.
  giftAllowed_ = false;
  // The heart mark goes on the kept record before the reload, which draws the profile from that
  // same record.
  if (const auto& info = hall->getSelfRoomInfo()) info->setShowHeart(true);
  reloadPrivateProfile();
}

}  // namespace mj
