// The friends window's list, search and request flows, and its bus reactions.
#include "ui/views/friend/FriendLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/friend/FriendChatPanel.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// A payload without a code field is read as code 0, so whether it counts as a success depends on
// the value of NetCode::OK.
bool answeredOk(const BusPayload& msg) { return pf::TableReader::fieldOr(msg.data, "code", 0) == NetCode::OK; }

// Hands back a reference instead of a copy, so the result may be used only while the message is
// alive, which holds inside a bus handler.
const pf::Table& dataOf(const BusPayload& msg) { return pf::TableReader::field(msg.data, "data"); }

// Keeps "no such field" apart from a real number: callers get an empty optional, never a made-up
// uid.
std::optional<std::int64_t> uidField(const pf::Table& data, const char* key) {
  return pf::TableReader::fieldAs<std::int64_t>(data, key);
}

}  // namespace

// Does nothing unless the friend tab is the selected one, so bus handlers can call it at any time;
// only the visible list is redrawn.
void FriendLayer::updateFriendList() {
  if (!selectedTab_ || selectedTab_->getName() != kFriendListTab || !friendTableView_) return;
  auto friends = gMgr().getFriendManager();
  // This is a reference, and the view gets its address: FriendListView sorts that very vector in
  // place and keeps the pointer for later redraws. A local copy here would leave the view with a
  // dangling pointer.
  std::vector<FriendDataPtr>& list = friends->friendDataList();
  friendTableView_->showView(&list, friends->getFriendMaxLimit());
  if (addFriendTipPanel_) addFriendTipPanel_->setVisible(list.empty());
}

void FriendLayer::friendListDidClickedCell(FriendListView&, FriendCell& cell) {
  // After a chat tap the next row tap is swallowed once. Without this, a row tap reported for the
  // same touch would close the chat panel just opened and show the player info instead.
  if (isClickChat_) {
    isClickChat_ = false;
    return;
  }
  removeChatPanel();
  if (cell.getData()) showPlayerInfoAlertLayer(cell.getData(), pf::Table{{"isNeedDelFriendBtn", true}});
}

// Opens the chat panel beside the list for the tapped friend. The player info layer goes first, so
// the two are not shown together; a row tap does the reverse.
void FriendLayer::friendListCellDidClickedChat(FriendListView&, FriendCell& cell) {
  isClickChat_ = true;
  removePlayerInfoAlertLayer();
  const FriendDataPtr& record = cell.getData();
  if (!record) return;
  const std::int64_t uid = record->getUid();
  // A second tap on the same friend leaves the open panel as it is; a tap on another friend
  // replaces it.
  if (chatPanel_) {
    if (chatUid_ == uid) return;
    removeChatPanel();
  }
  auto friends = gMgr().getFriendManager();
  auto panel = FriendChatPanel::create();
  panel->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
  panel->setData(record);
  panel->loadMessage(&friends->getFriendMessageRecordByUid(uid), false, false);
  chatPanel_ = panel;
  chatPanel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  chatPanel_->setPosition(1.5f * kPanelWidth + 5, pf::Director::getInstance().getVisibleSize().height / 2);
  // Remembered apart from the panel, so that the repeat tap above and a pushed deletion can tell
  // whose chat is open.
  chatUid_ = uid;
  addChild(chatPanel_, 100);
  friends->setMessageDidReadByUid(uid);
}

// Takes no single row out: the list is redrawn from the manager's records, so the manager must
// have dropped the friend before this runs. A search card showing the same player goes back to
// offering the add button.
void FriendLayer::removeFriendCellByUid(std::int64_t uid) {
  if (addFriendPanel_ && addFriendPanel_->shownUid() == uid) {
    addFriendPanel_->stopLoading();
    addFriendPanel_->getErrorLabel()->setVisible(false);
    addFriendPanel_->showAddButton();
  }
  updateFriendList();
  removePlayerInfoAlertLayer();
}

void FriendLayer::friendSearchOnClicked() {
  if (!addFriendPanel_) return;
  // The delayed callback holds the layer weakly, so a pending timer neither keeps a closed window
  // alive nor touches a destroyed one.
  std::weak_ptr<FriendLayer> weak = std::static_pointer_cast<FriendLayer>(shared_from_this());
  addFriendPanel_->getSearchButton()->runAction(pf::Sequence::create({pf::DelayTime::create(kSearchCoolDown), pf::CallFunc::create([weak] {
                                                                        if (auto layer = weak.lock()) layer->isSearchCding_ = false;
                                                                      })}));
  if (isSearchCding_) {
    toast(kSearchTooOften);
    return;
  }
  isSearchCding_ = true;
  // Empty when the typed text gives no uid. That case ends here with a message and sends no
  // request, though the cool-down flag is already set.
  const std::optional<std::int64_t> uid = addFriendPanel_->typedUid();
  if (!uid) {
    addFriendPanel_->showTitle(FriendAddPanel::kResultTitle);
    addFriendPanel_->showMessage(FriendAddPanel::kBadId);
    return;
  }
  addFriendPanel_->clearResult();
  // Compares two optionals. The typed uid has a value at this point, so a missing own uid in
  // VKData never matches and the search goes on.
  if (uid == pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid)) {
    addFriendPanel_->showTitle(FriendAddPanel::kResultTitle);
    addFriendPanel_->showMessage(FriendAddPanel::kOwnId);
    return;
  }
  addFriendPanel_->showTitle(FriendAddPanel::kSearching);
  addFriendPanel_->startLoading();
  gMgr().getFriendManager()->requestFriendSearch(*uid);
}

// Ends the search begun by friendSearchOnClicked. The title changes and the loading state stops
// before the code is looked at, so a failed answer does not leave the panel loading.
void FriendLayer::onFriendSearch(const BusPayload& msg) {
  if (!addFriendPanel_) return;
  addFriendPanel_->showTitle(FriendAddPanel::kResultTitle);
  addFriendPanel_->stopLoading();
  if (!answeredOk(msg)) {
    addFriendPanel_->showMessage(FriendAddPanel::kBadId);
    return;
  }
  const pf::Table& data = dataOf(msg);
  // An OK answer without player data leaves the panel with its result title and no card.
  if (!data.is_object() || !data.contains("playerData")) return;
  auto record = FriendData::create(data["playerData"]);
  addFriendPanel_->showResult(record, pf::TableReader::fieldOr(data, "applying", false),
                              pf::TableReader::fieldOr(data, "friend", false));
}

void FriendLayer::friendAddOnClicked() {
  if (!addFriendPanel_) return;
  // The card has no record until a search has succeeded, and then there is nobody to send a
  // request to.
  if (const FriendDataPtr& record = addFriendPanel_->getFriendAddCell()->getData()) {
    gMgr().getFriendManager()->requestFriendApplyAdd(record->getUid(), record->getNickname(), false);
  }
}

void FriendLayer::friendAddCellOnClicked() {
  if (!addFriendPanel_) return;
  addFriendPanel_->getFriendAddCellBg()->setVisible(true);
  if (const FriendDataPtr& record = addFriendPanel_->getFriendAddCell()->getData()) showPlayerInfoAlertLayer(record);
}

// The answer to the player's own friend request. The card may have moved on to another player by
// now, so it changes only when its uid equals the answer's "touid".
void FriendLayer::onFriendApplyAdd(const BusPayload& msg) {
  if (!answeredOk(msg)) return;
  // The separate test for a value matters: two empty optionals compare equal, so an empty card
  // would otherwise match an answer that carries no uid.
  if (addFriendPanel_ && addFriendPanel_->shownUid() && addFriendPanel_->shownUid() == uidField(dataOf(msg), "touid")) {
    addFriendPanel_->stopLoading();
    addFriendPanel_->getErrorLabel()->setVisible(false);
    addFriendPanel_->showTip(FriendAddPanel::kWaiting);
  }
  updateApplyFriendList();
}

// The other player's decision, pushed by the server. No code is checked here; a missing "result"
// counts as a refusal, which puts the add button back so the player can ask again.
void FriendLayer::onPublishDealApplyAdd(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  const bool accepted = pf::TableReader::fieldOr(data, "result", false);
  if (addFriendPanel_ && addFriendPanel_->shownUid() && addFriendPanel_->shownUid() == uidField(data, "fromuid")) {
    addFriendPanel_->stopLoading();
    addFriendPanel_->getErrorLabel()->setVisible(false);
    if (accepted) {
      addFriendPanel_->showTip(FriendAddPanel::kAdded);
    } else {
      addFriendPanel_->showAddButton();
    }
  }
  if (accepted) updateApplyFriendList();
}

void FriendLayer::updateApplyFriendList() {
  if (!selectedTab_ || selectedTab_->getName() != kApplyListTab || !applyTableView_) return;
  auto friends = gMgr().getFriendManager();
  // Kept in a member because the view stores only a pointer to the vector. Assigning to the same
  // member also keeps that pointer good between refreshes.
  applyList_ = friends->getFriendApplyDataList();
  applyTableView_->showView(&applyList_, friends->getApplyMaxLimit());
  if (applyFriendTipPanel_) applyFriendTipPanel_->setVisible(applyList_.empty());
}

void FriendLayer::applyListDidClickedCell(FriendApplyListView&, FriendApplyCell& cell) {
  if (cell.getData()) showPlayerInfoAlertLayer(cell.getData());
}

// Only sends the decision. The row stays until onFriendDealApplyAdd gets an OK answer and redraws
// the list.
void FriendLayer::friendApplyCellDidClickedAgree(FriendApplyListView&, FriendApplyCell& cell) {
  if (const FriendDataPtr& record = cell.getData()) {
    gMgr().getFriendManager()->requestFriendDealApplyAdd(record->getUid(), record->getNickname(), true);
  }
}

void FriendLayer::friendApplyCellDidClickedRefuse(FriendApplyListView&, FriendApplyCell& cell) {
  if (const FriendDataPtr& record = cell.getData()) {
    gMgr().getFriendManager()->requestFriendDealApplyAdd(record->getUid(), record->getNickname(), false);
  }
}

void FriendLayer::onFriendDealApplyAdd(const BusPayload& msg) {
  if (!answeredOk(msg)) return;
  // Accepting adds a friend, refusing does not, so only the first touches the friend list. Both
  // update calls check the selected tab themselves, so the list that is not on show is skipped.
  if (pf::TableReader::fieldOr(dataOf(msg), "result", false)) updateFriendList();
  updateApplyFriendList();
  removePlayerInfoAlertLayer();
}

// Serves both the answer to the player's own deletion and the push about a deletion from the other
// side.
void FriendLayer::onFriendDelete(const BusPayload& msg, bool pushed) {
  // Only the answer is tested for a code; a push is taken as a fact.
  if (!pushed && !answeredOk(msg)) return;
  const std::optional<std::int64_t> uid = uidField(dataOf(msg), "uid");
  if (!uid) return;
  removeFriendCellByUid(*uid);
  // For the player's own deletion the chat needs no closing here: the row tap that opens the info
  // layer with the delete button has already removed it.
  if (pushed && chatUid_ == uid) removeChatPanel();
}

// Ties the bus messages to the handlers above. The lambdas hold a raw this, so the registrations
// must be gone before the layer is.
void FriendLayer::listen() {
  auto on = [this](const char* name, auto handler) {
    regMsg(this, [this, handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); }, name);
  };
  // A failed list answer is ignored, and the rows already shown stay.
  auto refreshList = [this](const std::string&, const BusPayload& msg) {
    if (answeredOk(msg)) updateFriendList();
  };
  regMsg(this, refreshList, "responseFriendList");
  regMsg(this, [this](const std::string&, const BusPayload&) { updateFriendList(); }, "onPublishFriendStatus");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onFriendDelete(msg, false); }, "responseFriendDelete");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onFriendDelete(msg, true); }, "onPublishFriendDelete");
  on("responseFriendSearch", &FriendLayer::onFriendSearch);
  on("responseFriendApplyAdd", &FriendLayer::onFriendApplyAdd);
  on("onPublishFriendDealApplyAdd", &FriendLayer::onPublishDealApplyAdd);
  on("responseFriendDealApplyAdd", &FriendLayer::onFriendDealApplyAdd);
  regMsg(this, [this](const std::string&, const BusPayload&) { updateApplyFriendList(); }, "onPublishFriendApplyAdd");
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadFriendUnread(); }, FriendManager::kDidUpdateUnread);
  // The three share channels report under their own names but end in one handler, which does not
  // learn which channel it was.
  for (const char* shared : {"e_middle_qq_share_result", "e_middle_wx_share_result", "e_middle_pyq_share_result"}) {
    on(shared, &FriendLayer::onShareResult);
  }
  on("responseFriendGetShareReward", &FriendLayer::onShareReward);
}

}  // namespace mj
