#include "table/games/gameArena/GameArenaManager.h"

#include "services/configs/GameModeConfig.h"
#include "table/seat/SeatLocalSettlePlayerData.h"

namespace mj {

// The session's operations answer "nothing yet" until the arena table is built on them.
GameArenaManager::~GameArenaManager() = default;
void GameArenaManager::init() { GameManagerBase::init(); }
void GameArenaManager::initPublishListener() { GameManagerBase::initPublishListener(); }
std::optional<int> GameArenaManager::getModeType() const { return kGameArenaMode; }
GameManagerBase::EntryResult GameArenaManager::enterRoomWithData(const RoomData*, bool) { return std::nullopt; }
bool GameArenaManager::startGame() { return false; }
void GameArenaManager::restoreSeatData() {}
void GameArenaManager::didExitScene(bool keepRoom) { GameManagerBase::didExitScene(keepRoom); }
void GameArenaManager::initSeatData() { GameManagerBase::initSeatData(); }
void GameArenaManager::clearPlayer() {}
bool GameArenaManager::getIsWaitReady() const { return false; }
std::optional<bool> GameArenaManager::requestChat(int, const pf::Table&) { return std::nullopt; }
void GameArenaManager::clear() {}
pf::Table GameArenaManager::getArenaGameInfo() const { return pf::Table::object(); }
void GameArenaManager::setGroupPlayers(const pf::Table&) {}
ArenaMemberDataPtr GameArenaManager::getGroupPlayerInfoByUid(int) const { return nullptr; }
void GameArenaManager::setGroupSeatPlayerInfoArr(const pf::Table&) {}
ArenaMemberDataArr GameArenaManager::getMyGroupPlayerDataArr() const { return {}; }
pf::Table GameArenaManager::getMySeatPlayers() const { return pf::Table(); }
bool GameArenaManager::isMySeatPlayerByUid(int) const { return false; }
std::optional<std::vector<int>> GameArenaManager::getSelfGroupMemberUids() const { return std::nullopt; }
SendResult GameArenaManager::requestArenaSeatRestore(std::optional<int>) { return {false, ""}; }
void GameArenaManager::handleError(int) {}
void GameArenaManager::onPublishArenaMatchGroupSucceed(const pf::Table&) {}
void GameArenaManager::onPublishArenaSeatSettle(const SeatArenaSettleDataPtr&, const pf::Table&) {}
void GameArenaManager::onPublishSeatRealTimeSettle(const pf::Table&) {}
void GameArenaManager::onPublishArenaSettle(const pf::Table&) {}
void GameArenaManager::onPublishArenaOnline(const pf::Table&) {}
void GameArenaManager::onPublishArenaSeatChat(const pf::Table&) {}
void GameArenaManager::onPublishArenaOnlook(const pf::Table&) {}
void GameArenaManager::onPublishArenaExitOnlook(const pf::Table&) {}
SendResult GameArenaManager::requestArenaSituation() { return {false, ""}; }
void GameArenaManager::updatePlayerSituation(const pf::Table&) {}
std::shared_ptr<SeatLocalSettlePlayerData> GameArenaManager::getSeatSettlePlayerDataByUid(int) const { return nullptr; }
std::optional<long long> GameArenaManager::getMatchArenaPoint(int) const { return std::nullopt; }
long long GameArenaManager::getSelfRedEnvelopeReward() const { return 0; }
SendResult GameArenaManager::requestArenaOnlook(std::optional<int>) { return {false, ""}; }
SendResult GameArenaManager::requestArenaExitOnlook() { return {false, ""}; }
SendResult GameArenaManager::requestArenaOnlookList() { return {false, ""}; }
void GameArenaManager::setOnlookers(const pf::Table&) {}
ArenaMemberDataPtr GameArenaManager::getOnlookerByUid(int) const { return nullptr; }
void GameArenaManager::addOnlooker(const ArenaMemberDataPtr&) {}
void GameArenaManager::removeOnlooker(int) {}
bool GameArenaManager::isOnlooking(int) const { return false; }
bool GameArenaManager::isSelfAtOnlooking() const { return false; }
void GameArenaManager::setOnlooking(int, bool) {}
void GameArenaManager::saveAsSelfSeatData() {}
void GameArenaManager::cooldownSwitchOnlook() {}
void GameArenaManager::clearOnlookInfo() {}
void GameArenaManager::generateBattlefieldReport(const pf::Table&, bool) {}
std::optional<pf::Table> GameArenaManager::getBattlefieldReport() { return std::nullopt; }

}  // namespace mj
