// The private room's settings: the current setting and its saving, the configured hearts and the
// gold a seat needs.
#include "table/games/gamePrivate/PrivateManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/network/publish/private/PrivatePublishes.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundEnd.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

// ---- settings, configuration and gold ----

SendResult PrivateManager::requestConfig() {
  return send<RequestPrivateConfig>({{"uid", ownUid()}}, &PrivateManager::responseConfig);
}

// The pointer form of any_cast gives null for a model of another type instead of throwing. Such an
// answer, like a failed one, leaves the earlier configuration in place.
void PrivateManager::responseConfig(RequestBase& answer, const pf::Table&) {
  const auto* model = std::any_cast<PrivateConfigAnswer>(&answer.getResponseModel());
  if (answer.getCode() != NetCode::OK || !model) return;
  heartConfig_ = model->heart;
  roundNumberConfig_ = model->roundNumber;
  // A good answer without hearts replaces the earlier ones and sets the play cost to 0.
  playCostConfig_ = heartConfig_ ? heartConfig_->getPlay() : 0;
}

SendResult PrivateManager::requestDefaultSettingInfo() {
  return send<RequestDefaultSettingInfo>({{"uid", ownUid()}}, &PrivateManager::responseDefaultSettingInfo);
}

// Listeners get the event after a failure too, then with an empty table and a null setting. The
// saved autopay and defaultSettingInfo_ change only when a setting really arrived.
void PrivateManager::responseDefaultSettingInfo(RequestBase& answer, const pf::Table&) {
  const auto* model = std::any_cast<PrivateSettingDataPtr>(&answer.getResponseModel());
  // This is null for a failed answer, for a model of another type and for a good answer that
  // carries a null record, so the checks below need only one test.
  const PrivateSettingDataPtr setting = answer.getCode() == NetCode::OK && model ? *model : nullptr;
  if (setting) {
    VKData()[kAutoPay] = setting->getAutopay();
    defaultSettingInfo_ = setting;
  }
  if (answer.getCode() != NetCode::OK) handleError(answer.getCode());
  sendMsg(EVENT_RESPONSE_DEFAULT_SETTING_INFO,
          BusPayload(answerPayload(answer.getCode(), setting ? setting->totable() : pf::Table()), setting));
}

// Only the options that have a value enter the record, so one setting can be changed without
// sending the others.
SendResult PrivateManager::requestPrivateSettingRoom(std::int64_t uid, std::optional<int> applyFriendAuth,
                                                     std::optional<int> enterRoomAuth, std::optional<bool> autopay) {
  pf::Table data = {{"uid", uid}};
  if (applyFriendAuth) data["applyFriendAuth"] = *applyFriendAuth;
  if (enterRoomAuth) data["enterRoomAuth"] = *enterRoomAuth;
  if (autopay) data["autopay"] = *autopay;
  return send<RequestPrivateSettingRoom>(data, &PrivateManager::responsePrivateSettingRoom);
}

// The new autopay is taken from the sent table, not from the answer, and is saved locally only
// once the change was accepted. A request that left autopay out keeps the saved value.
void PrivateManager::responsePrivateSettingRoom(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() == NetCode::OK) {
    if (const auto autopay = pf::TableReader::fieldAs<bool>(sent, "autopay")) VKData()[kAutoPay] = *autopay;
  }
  answerWithEvent(answer, EVENT_RESPONSE_PRIVATE_SETTING_ROOM);
}

// The room's record is built from the dialog's choice. roundNum goes in unconditionally, while the
// other keys are left out when they are null.
SendResult PrivateManager::requestSettingGameInfo(const pf::Table& choice) {
  // The dialog names the series length gameNum; the room knows it as roundNum.
  pf::Table data = {{"uid", ownUid()}, {"roundNum", pf::TableReader::field(choice, "gameNum")}};
  for (const char* key : {"payType", "autopay", "roomId"}) {
    const pf::Table& value = pf::TableReader::field(choice, key);
    if (!value.is_null()) data[key] = value;
  }
  // The choice and its room are kept before the request goes out, so they are already in place
  // when the answer is handled, and they stay after a failed one.
  settingGameInfo_ = data;
  gameRoomId_ = intField(data, "roomId");
  return send<RequestPrivateSettingGameInfo>(data, &PrivateManager::responseSettingGameInfo);
}

void PrivateManager::responseSettingGameInfo(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, EVENT_RESPONSE_SETTING_GAME_INFO);
}

// Answers the host's settings: the own player is the sender, hostId_ the receiver, and confirm
// carries the yes or no.
SendResult PrivateManager::requestDealSettingInfo(bool confirm) {
  return send<RequestPrivateDealSettingGame>({{"fromuid", ownUid()}, {"touid", hostId_}, {"confirm", confirm}},
                                             &PrivateManager::responseDealSettingInfo);
}

void PrivateManager::responseDealSettingInfo(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, "responseDealtSettingInfo");
}

SendResult PrivateManager::requestHeartInfo() {
  return send<RequestHeartInfo>({{"uid", ownUid()}}, &PrivateManager::responseHeartInfo);
}

void PrivateManager::responseHeartInfo(RequestBase& answer, const pf::Table&) {
  answerWithEvent(answer, EVENT_RESPONSE_HEART_INFO);
}

// Players hold their gold net of debt: a row with gold 500 and owe 200 leaves 300 gold and a debt
// of 200. A missing amount counts as 0, and rows without a uid or for someone not at the desk are
// skipped.
void PrivateManager::updateDeskGold(const pf::Table& settles) {
  if (!settles.is_array()) return;
  for (const pf::Table& row : settles) {
    const auto uid = intField(row, "uid");
    const auto seated = uid ? getDeskPlayerData(*uid) : nullptr;
    if (!seated) continue;
    const long long owe = pf::TableReader::fieldOr(row, "owe", 0LL);
    seated->setGold(pf::TableReader::fieldOr(row, "gold", 0LL) - owe);
    seated->setOwe(owe);
  }
}

// Keeps the same net form as updateDeskGold for one player. Leaving owe out clears the debt, so
// the full gold counts.
void PrivateManager::setPlayerGoldChanged(int uid, long long gold, std::optional<long long> owe) {
  const auto player = getPlayerData(uid);
  if (!player) return;
  // The debt must be set first, because the next line reads it back; the other way round, the old
  // debt would be subtracted.
  player->setOwe(owe.value_or(0));
  player->setGold(gold - player->getOwe());
}

// No uid and a uid that is not at the desk both count as owing nothing.
long long PrivateManager::getOwe(std::optional<int> uid) const {
  const auto seated = uid ? getDeskPlayerData(*uid) : nullptr;
  return seated ? seated->getOwe() : 0;
}

void PrivateManager::setPlayerReady(int uid, bool ready) {
  if (const auto player = getPlayerData(uid)) player->setReady(ready);
}

// An unknown player counts as not ready.
bool PrivateManager::getPlayerReady(int uid) const {
  const auto player = getPlayerData(uid);
  return player && player->getReady();
}

void PrivateManager::setAllPlayersReady(bool ready) {
  for (const auto& [position, player] : deskPlayers_) {
    // A desk position may hold no player.
    if (player) player->setReady(ready);
  }
}

}  // namespace mj
