/*
 * Keeps the sorted list of leaderboard tabs and fetches the details of a listed player. Two
 * configuration messages drive the tabs: each removes the tabs its source added before and puts in
 * the current ones, remembered in arenaTab_ and modelTabs_ for the next removal. The button checks
 * read the arena and match managers afresh at each call. A detail request stores its answer on the
 * row and then announces it by message.
 */
#include "services/models/rank/RankManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/user/UserData.h"
#include "services/network/NetCode.h"
#include "services/network/request/rank/RankRequests.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {

void RankManager::init() {
  ManagerBase::init();
  tabs_.clear();
}

void RankManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload&) { addRankArenaTab(); }, EVENT_RESPONSE_RANKARENA_INFO_CONFIG);
  regMsg(this, [this](const std::string&, const BusPayload&) { addRankMatchTab(); },
         EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG);
}

// ---- tabs ----

void RankManager::addRankTabData(const RankDataPtr& tab) {
  if (!tab) return;
  for (RankDataPtr& listed : tabs_) {
    // The id is the identity: a tab with a listed id replaces the earlier one, so no id is added
    // twice.
    if (listed->getId() == tab->getId()) {
      listed = tab;
      return;
    }
  }
  tabs_.push_back(tab);
  // Lower seq first, ties by id: (seq 2, id 5), (seq 1, id 9), (seq 2, id 3) become ids 9, 3, 5.
  std::stable_sort(tabs_.begin(), tabs_.end(), [](const RankDataPtr& a, const RankDataPtr& b) {
    return a->getSeq() != b->getSeq() ? a->getSeq() < b->getSeq() : a->getId() < b->getId();
  });
}

void RankManager::delRankTabData(const RankDataPtr& tab) {
  if (!tab) return;
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [&](const RankDataPtr& listed) { return listed->getId() == tab->getId(); });
  if (found != tabs_.end()) tabs_.erase(found);
}

void RankManager::addRankArenaTab() {
  // Removed before the new one is fetched, since that may carry another id or be missing, and the
  // old tab would then stay in the list.
  if (arenaTab_) delRankTabData(arenaTab_);
  arenaTab_ = gMgr().getRankarenaManager()->getRankTabData();
  if (arenaTab_) addRankTabData(arenaTab_);
}

void RankManager::addRankMatchTab() {
  auto rankmatch = gMgr().getRankmatchManager();
  const std::optional<std::string> url = rankmatch->getHomeButtonUrl();
  // Without a home button address nothing is touched, so model tabs added earlier remain.
  if (!url || url->empty()) return;
  for (const RankDataPtr& tab : modelTabs_) delRankTabData(tab);
  modelTabs_.clear();
  if (const auto& models = rankmatch->getModelDataArr()) modelTabs_.assign(models->begin(), models->end());
  for (const RankDataPtr& tab : modelTabs_) addRankTabData(tab);
}

std::string RankManager::getTitleUrl() const {
  // With the info present its title address is used, even if empty; the bundled picture serves
  // only until then.
  if (gMgr().getRankmatchManager()->getInfoData()) return gMgr().getRankmatchManager()->getTitleUrl().value_or("");
  return ImageResConfig::ICON_YHF_SUBPAGE_FONTS_PNG;
}

// ---- entry points ----

bool RankManager::hasArenaTab() const { return gMgr().getRankarenaManager()->getRankTabData() != nullptr; }

bool RankManager::isNeedShowHomeArenaRedPoint() { return gMgr().getRankmatchManager()->isYhfOpen() && hasArenaTab(); }

bool RankManager::isNeedShowHomeRankmatchButton() {
  auto rankmatch = gMgr().getRankmatchManager();
  if (!rankmatch->isYhfOpen()) return false;
  const std::optional<std::string> url = rankmatch->getHomeButtonUrl();
  return hasArenaTab() || (url && !url->empty());
}

bool RankManager::isNeedShowArenaHomeRankButton() { return gMgr().getRankmatchManager()->isYhfOpen() && hasArenaTab(); }

bool RankManager::isNeedShowOnlineSeatRankmatchButton() {
  auto rankmatch = gMgr().getRankmatchManager();
  // Depends on the seat's own interface data; an arena tab alone does not bring this button up.
  return rankmatch->isYhfOpen() && !rankmatch->getSeatUIData().is_null();
}

// ---- player detail ----

SendResult RankManager::requestGetPlayerDetail(const RankPlayerDataPtr& row) {
  print_manager("----> RankManager:requestGetPlayerDetail");
  // Refused on the spot: nothing is sent, so no response message follows.
  if (!row) return {false, "参数错误"};
  auto request = std::make_shared<RequestRankGetPlayerDetail>(
      pf::Table{{"uid", row->getUid()}}, [this, row](RequestBase& answer) { responseGetPlayerDetail(answer, row); });
  return gSocketClient().sendGameServer(request);
}

void RankManager::responseGetPlayerDetail(RequestBase& answer, const RankPlayerDataPtr& row) {
  print_manager("<---- RankManager:responseGetPlayerDetail");
  std::shared_ptr<UserData> user;
  const pf::Table detail = answer.getResponseTable();
  if (answer.getCode() == NetCode::OK) {
    user = std::make_shared<UserData>(detail);
    // Stored before the message goes out, so listeners already find the details on the row.
    if (row) row->setUserData(user);
  }
  print_manager("~~~~> RankManager:responseGetPlayerDetail 广播已收到请求［玩家详情］的回复");
  // Sent on failure too, with the code, null data and no user, so a waiting window must check the
  // code.
  sendMsg(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL,
          BusPayload(pf::Table{{"code", answer.getCode()}, {"data", user ? detail : pf::Table()}}, user));
}

}  // namespace mj
