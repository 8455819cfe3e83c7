/*
 * Keeps the client's copy of a ranked-match tournament and drives the requests that fill it. A
 * good info answer asks for the profile and the model list, the model list asks for the rounds of
 * each kept model, and each stored round gets a board state to which rank list pages are added.
 * Answer handlers update these caches before they send their event, so listeners read the new
 * state. Profiles from answers, pushes and sign-ups all pass through updateProfileData, which
 * works out gains, refetches rounds when the signed-up round changes and times the next refresh.
 */
#include "services/models/rankmatch/RankmatchManager.h"

#include <algorithm>
#include <cstdint>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VersionConfig.h"
#include "services/models/hall/HallManager.h"
#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/publish/rank/RankPublishes.h"
#include "services/network/request/rank/RankRequests.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Table storedUid() { return pf::TableReader::field(VKData(), kUid); }

// Failed answers are announced as well, so a listener has to check the code before it uses the
// data.
void announce(const char* name, const RequestBase& answer) {
  sendMsg(name, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

int intOf(const pf::Table& table, const char* key) { return pf::TableReader::fieldOr(table, key, 0); }

}  // namespace

RankmatchManager::~RankmatchManager() = default;

void RankmatchManager::initEventListener() {
  ManagerBase::initEventListener();
  // The self rows hold copies of the player's details, so both messages lead to a refresh of those
  // copies.
  for (const char* name : {"responseSetUserInfo", "responseUploadImage"}) {
    regMsg(this, [this](const std::string&, const BusPayload&) { onOwnProfileChanged(); }, name);
  }
}

void RankmatchManager::initPublishListener() {
  // Clearing first keeps a repeated call from adding a second listener beside the old one.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishRankmatchProfileUpdate>(
      [this](PublishBase& push) { onPublishProfileUpdate(push.getResponseTable()); }));
}

void RankmatchManager::didDisconnectedSocket() {
  // The gains stay: the table panel may still be showing them.
  info_.reset();
  // These caches are linked by id and go together: a profile left behind would name a round that
  // roundsById_ no longer holds.
  profile_.reset();
  models_.reset();
  roundsByModel_.clear();
  totalsByModel_.clear();
  roundsById_.clear();
  tiersByConfig_.clear();
  rankUIByRound_.clear();
  // With no mark, the first profile after a reconnect does not count as a change of round, so it
  // does not ask for the round lists on top of the model list's own requests.
  markSignupRoundId_.reset();
  // storeRound arms the timer only when none is active, so a leftover one would keep it from
  // timing the newly loaded round.
  roundEndTimer_.cancel();
  // The socket drops the callbacks of unanswered requests, so their marks would never be released.
  roundListsInFlight_.clear();
  tierListsInFlight_.clear();
}

// ---- caches ----

RankmatchProfileDataPtr RankmatchManager::getProfileData() {
  // An empty profile is made on first need and kept, so the registration checks can read the
  // result without a null test.
  if (!profile_) profile_ = std::make_shared<RankmatchProfileData>();
  return profile_;
}

RankmatchModelDataPtr RankmatchManager::getModelDataWithModelId(int modelId) const {
  if (!models_) return nullptr;
  for (const RankmatchModelDataPtr& model : *models_) {
    if (model->getId() == modelId) return model;
  }
  return nullptr;
}

RankmatchModelDataPtr RankmatchManager::getModelDataWithHallId(int hallId) const {
  if (!models_) return nullptr;
  for (const RankmatchModelDataPtr& model : *models_) {
    // The first match wins. The list is sorted by seq and then id, so a hall held by two models
    // goes to the one that sorts first.
    if (model->containHallId(hallId)) return model;
  }
  return nullptr;
}

const std::vector<RankmatchRoundDataPtr>* RankmatchManager::getRoundDataArrWithModelId(int modelId) const {
  const auto found = roundsByModel_.find(modelId);
  // Null means no round list is held, while a pointer to an empty vector means the list came
  // without rounds: isNextRoundData returns false for the first and can return true for the
  // second. The pointer leads into the map, so it must not be kept past an erase or a disconnect.
  return found == roundsByModel_.end() ? nullptr : &found->second;
}

RankmatchRoundDataPtr RankmatchManager::getTotalDataWithModelId(int modelId) const {
  const auto found = totalsByModel_.find(modelId);
  return found == totalsByModel_.end() ? nullptr : found->second;
}

RankmatchRoundDataPtr RankmatchManager::getRoundDataWithRoundId(int roundId) const {
  // Totals are found here too, because storeRound files them by their own id beside the plain
  // rounds.
  const auto found = roundsById_.find(roundId);
  return found == roundsById_.end() ? nullptr : found->second;
}

const std::vector<RankmatchRankConfigDataPtr>* RankmatchManager::getRankConfigDataArrWithConfig(
    const pf::Table& config) const {
  if (config.is_null()) return nullptr;
  // Tiers are filed by config and not by round, so rounds whose configs give the same key share
  // one list.
  const auto found = tiersByConfig_.find(keyOf(config));
  return found == tiersByConfig_.end() ? nullptr : &found->second;
}

RankmatchRankConfigDataPtr RankmatchManager::getRankConfigDataWithConfigAndRank(const pf::Table& config,
                                                                                std::optional<int> rank) const {
  const auto* tiers = getRankConfigDataArrWithConfig(config);
  // A player without a rank and a config without loaded tiers both end as null.
  if (!tiers || !rank) return nullptr;
  for (const RankmatchRankConfigDataPtr& tier : *tiers) {
    if (tier->isContainRank(*rank)) return tier;
  }
  return nullptr;
}

int RankmatchManager::getRankCountWithConfig(const pf::Table& config) const {
  const auto* tiers = getRankConfigDataArrWithConfig(config);
  if (!tiers) return 0;
  // Searches from the back for the last tier that has a detail item and returns its upper bound,
  // which relies on the tiers being held in rising order. If 1 to 3 and 4 to 10 have items and 11
  // to 50 has none, the result is 10.
  for (auto it = tiers->rbegin(); it != tiers->rend(); ++it) {
    if ((*it)->getDetailItemData()) return (*it)->getMax();
  }
  return 0;
}

RankmatchRankUIDataPtr RankmatchManager::getRankUIDataWithRoundId(int roundId) const {
  const auto found = rankUIByRound_.find(roundId);
  return found == rankUIByRound_.end() ? nullptr : found->second;
}

// ---- registration ----

bool RankmatchManager::isDidSignup() { return getProfileData()->getRoundId() > 0; }

bool RankmatchManager::isDidSignupForRoundId(int roundId) { return getProfileData()->getRoundId() == roundId; }

bool RankmatchManager::isDidSignupForModelId(int modelId) { return getProfileData()->getModelId() == modelId; }

bool RankmatchManager::isDidSignupForHallId(int hallId) {
  // The profile names a model and not a hall, so the hall is checked through the model. Until the
  // model list is loaded the result is false.
  const RankmatchModelDataPtr model = getModelDataWithModelId(getProfileData()->getModelId());
  return model && model->containHallId(hallId);
}

bool RankmatchManager::isNextRoundData(int modelId, const RankmatchRoundDataPtr& round) const {
  const auto* rounds = getRoundDataArrWithModelId(modelId);
  if (!round || !rounds) return false;
  // One round in the matching state rules out a next round altogether. Otherwise the earliest
  // start wins: with unstarted rounds at 100 and 200, the one at 100 passes and the one at 200
  // fails. The comparison is strict, so two rounds with the same start both pass.
  for (const RankmatchRoundDataPtr& other : *rounds) {
    const int status = other->getStatus();
    if (status == RankmatchRoundMatching) return false;
    if (status == RankmatchRoundNotStart && other->getStartTimestamp() < round->getStartTimestamp()) return false;
  }
  return true;
}

// A gain in either rank or points is enough, but both must have been worked out; until then the
// result is false.
bool RankmatchManager::isUp() const { return upRank_ && upValue_ && (*upRank_ > 0 || *upValue_ > 0); }

// ---- what the screens show ----

bool RankmatchManager::isNeedShow() const { return info_ && info_->isNeedShow(); }

bool RankmatchManager::isYhfOpen() const {
  auto params = gMgr().getOnlineParamManager();
  // The first switch overrides the second: while kConfigShenHeOpen is on, the result is false
  // whatever kConfigYhfOpen says.
  return !params->getBoolValueWithVersionCode(kConfigShenHeOpen) && params->getBoolValueWithVersionCode(kConfigYhfOpen);
}

std::optional<std::string> RankmatchManager::getHomeButtonUrl() const {
  // isNeedShow is true only when info_ is held, which is why the line after this one can use it
  // without a test.
  if (!isYhfOpen() || !isNeedShow()) return std::nullopt;
  return info_->getIconUrl();
}

std::optional<std::string> RankmatchManager::getTitleUrl() const {
  // The title needs only the record, not the switch or the show window that the home button
  // depends on.
  if (!info_) return std::nullopt;
  return info_->getTitleIconUrl();
}

std::string RankmatchManager::getRule() const { return info_ ? info_->getRule() : std::string(); }

pf::Table RankmatchManager::getSeatUIData() const {
  if (!isYhfOpen()) return nullptr;
  if (!info_) {
    print_manager("not infoData");
    return nullptr;
  }
  // This const method cannot create profile_ as getProfileData does, so a shared blank profile is
  // read in its place. It must stay unmodified, since later calls read the same object.
  static const RankmatchProfileDataPtr kEmpty = std::make_shared<RankmatchProfileData>();
  const RankmatchProfileDataPtr profile = profile_ ? profile_ : kEmpty;
  // The status here is a starting value, replaced below only if the signed-up round is held. The
  // hall ids, value format and two times are added only when their model or round is found, so a
  // reader has to allow for missing keys.
  pf::Table data{{"matchName", info_->getName()},
                 {"tableBehindTop", info_->getTableBehindTop()},
                 {"tableBehindBottom", info_->getTableBehindBottom()},
                 {"rank", profile->getRank()},
                 {"value", profile->getValue()},
                 {"previousRank", profile->getPreviousRank()},
                 {"previousValue", profile->getPreviousValue()},
                 {"status", RankmatchRoundNotStart}};
  if (const RankmatchModelDataPtr model = getModelDataWithModelId(profile->getModelId())) {
    data["signupHallIds"] = model->getHallIds();
  }
  if (const RankmatchRoundDataPtr round = getRoundDataWithRoundId(profile->getRoundId())) {
    data["valueFormat"] = round->getValueFormat();
    data["startTimestamp"] = round->getStartTimestamp();
    data["endTimestamp"] = round->getEndTimestamp();
    data["status"] = round->getStatus();
  }
  return data;
}

void RankmatchManager::clearRankUIData() {
  for (auto& [roundId, state] : rankUIByRound_) {
    const RankmatchRoundDataPtr round = getRoundDataWithRoundId(roundId);
    // Without its round there is no current status to compare with, so the board is left as it is.
    if (!round) continue;
    const int status = round->getStatus();
    // Pages loaded under another status are out of date, and those of a round in the matching
    // state are dropped on each call. A board loaded after the round ended is kept for as long as
    // the status stays the same.
    if (state->getStatus() != status || status == RankmatchRoundMatching) {
      state->clearRankDataArr();
      // The last page may have set this to false, which would say that the emptied board has
      // nothing left to load.
      state->setHasMore(true);
    }
  }
}

// ---- requests ----

SendResult RankmatchManager::requestGetInfoCnofig() {
  print_manager("----> RankmatchManager:requestGetInfoCnofig");
  const pf::Table data{{"uid", storedUid()}, {"channel", gAppMiddleMgr().device_getChannelId()},
                       {"resVer", std::to_string(kResVersion)}};
  return sendToGameServer<RequestRankmatchGetInfoConfig>(*this, data, &RankmatchManager::onInfo);
}

SendResult RankmatchManager::requestGetProfile(int id) {
  const pf::Table data{{"uid", storedUid()}, {"id", id}, {"channel", gAppMiddleMgr().device_getChannelId()},
                       {"resVer", std::to_string(kResVersion)}};
  return sendToGameServer<RequestRankmatchGetProfile>(*this, data, &RankmatchManager::onProfile);
}

SendResult RankmatchManager::requestGetModelListConfig(int id) {
  return sendToGameServer<RequestRankmatchGetModelListConfig>(*this, pf::Table{{"uid", storedUid()}, {"id", id}},
                                                              &RankmatchManager::onModelList);
}

SendResult RankmatchManager::requestGetRoundListConfig(int id, int modelId, const pf::Table& config) {
  // One request per model at a time. A second caller is told the send went well, because the
  // answer already on its way will be announced to it too.
  if (roundListsInFlight_.count(modelId)) {
    print_manager("RankmatchManager:requestGetRoundListConfig 已经在请求了");
    return {true, ""};
  }
  pf::Table data{{"uid", storedUid()}, {"id", id}, {"modelId", modelId}};
  if (!config.is_null()) data["config"] = config;
  // Marked before sending, so that an answer handled during the send would still find the mark and
  // release it.
  roundListsInFlight_.insert(modelId);
  SendResult sent = sendToGameServer<RequestRankmatchGetRoundListConfig>(*this, data, &RankmatchManager::onRoundList);
  // After a failed send, onRoundList may not run to release the mark, and the model's rounds could
  // not be asked for again.
  if (!sent.ok) roundListsInFlight_.erase(modelId);
  return sent;
}

SendResult RankmatchManager::requestGetRankConfig(int id, int modelId, int roundId, const pf::Table& config) {
  // This must match the key onRankConfig works out from the sent table, or the mark would stay and
  // hold back later requests for the same config.
  const std::string key = keyOf(config);
  // The check goes by config and not by round: a second round with the same config relies on the
  // first one's answer, which fills the list they share.
  if (tierListsInFlight_.count(key)) {
    print_manager("RankmatchManager:requestGetRankConfig 已经在请求了");
    return {true, ""};
  }
  pf::Table data{{"uid", storedUid()}, {"id", id}, {"modelId", modelId}, {"roundId", roundId}};
  if (!config.is_null()) data["config"] = config;
  tierListsInFlight_.insert(key);
  SendResult sent = sendToGameServer<RequestRankmatchGetRankConfig>(*this, data, &RankmatchManager::onRankConfig);
  if (!sent.ok) tierListsInFlight_.erase(key);
  return sent;
}

SendResult RankmatchManager::requestGetRankList(int id, int modelId, int roundId) {
  const RankmatchRankUIDataPtr state = getRankUIDataWithRoundId(roundId);
  // storeRound makes this state, so a round has to be received before its board can be requested.
  if (!state) return {false, "无场次信息"};
  // Both ends of the range are included, hence the minus one below: with a next rank of 21 and a
  // page of 20, the request asks for 21 to 40.
  const int start = state->getNextRank();
  const pf::Table data{{"uid", storedUid()},  {"id", id},          {"modelId", modelId},
                       {"roundId", roundId},  {"startRank", start}, {"endRank", start + state->getRequestRankCount() - 1}};
  return sendToGameServer<RequestRankmatchGetRankList>(*this, data, &RankmatchManager::onRankList);
}

SendResult RankmatchManager::requestSignUp(int id, int modelId, int roundId) {
  const pf::Table data{{"uid", storedUid()}, {"id", id}, {"modelId", modelId}, {"roundId", roundId}};
  return sendToGameServer<RequestRankmatchSignUp>(*this, data, &RankmatchManager::onSignUp);
}

SendResult RankmatchManager::requestGetPlayerDetail(const RankmatchRankDataPtr& place) {
  if (!place) return {false, "参数错误"};
  // The callback holds its own pointer to the row, so the row outlives a board that is cleared
  // before the answer comes.
  auto request = std::make_shared<RequestRankmatchGetPlayerDetail>(
      pf::Table{{"uid", place->getUid()}}, [place](RequestBase& answer) {
        // Stays null on failure, and the event then carries an empty table and no user beside the
        // code.
        std::shared_ptr<UserData> user;
        if (answer.getCode() == NetCode::OK) {
          user = std::make_shared<UserData>(answer.getResponseTable());
          place->setUserData(user);
        }
        sendMsg(EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL,
                BusPayload(pf::Table{{"code", answer.getCode()}, {"data", user ? answer.getResponseTable() : pf::Table()}},
                           user));
      });
  return gSocketClient().sendGameServer(request);
}

// ---- answers ----

void RankmatchManager::onInfo(RequestBase& answer, const pf::Table&) {
  const pf::Table data = pf::TableReader::field(answer.getResponseTable(), "data");
  if (answer.getCode() == NetCode::OK && data.is_object()) {
    // The object check above also guards the two calls below, which use info_ without a null test.
    // An answer that fails it leaves the old info in place.
    info_ = DataBase::create<RankmatchInfoData>(data);
    // The profile and the rounds are fetched side by side and can arrive in either order, so both
    // updateProfileData and storeRound try to arm the round end timer.
    requestGetProfile(info_->getId());
    requestGetModelListConfig(info_->getId());
  }
  announce(EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG, answer);
}

void RankmatchManager::onProfile(RequestBase& answer, const pf::Table&) {
  const pf::Table data = pf::TableReader::field(answer.getResponseTable(), "data");
  const bool good = answer.getCode() == NetCode::OK;
  // A failed answer shows the player as not signed up until the next good one.
  updateProfileData(good ? DataBase::create<RankmatchProfileData>(data) : nullptr);
  announce(EVENT_RESPONSE_RANKMATCH_GET_PROFILE, answer);
}

void RankmatchManager::onModelList(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() == NetCode::OK) {
    // The id is taken from the request and not from info_, which may have changed since it was
    // sent.
    applyModelList(intOf(sent, "id"), pf::TableReader::field(answer.getResponseTable(), "list"));
  }
  announce(EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG, answer);
}

void RankmatchManager::applyModelList(int id, const pf::Table& list) {
  // A good answer without a list drops the models, while a failed one is stopped in onModelList
  // and keeps them.
  if (!list.is_array()) {
    models_.reset();
    return;
  }
  const std::vector<HallData>& shown = gMgr().getHallManager()->getShowOnlineHallData();
  std::vector<RankmatchModelDataPtr> kept;
  for (const pf::Table& row : list) {
    RankmatchModelDataPtr model = RankmatchModelData::create(row);
    if (!model) continue;
    // One hall on show is enough to keep a model. The rest are left out, so their rounds are not
    // requested below either.
    const bool online = std::any_of(shown.begin(), shown.end(), [&](const HallData& hall) { return model->containHallId(hall.getId()); });
    if (online) kept.push_back(model);
  }
  // The lower seq comes first and the id breaks ties: seq 2 id 5, seq 1 id 9 and seq 1 id 3 come
  // out as ids 3, 9, 5.
  std::stable_sort(kept.begin(), kept.end(), [](const RankmatchModelDataPtr& a, const RankmatchModelDataPtr& b) {
    return a->getSeq() != b->getSeq() ? a->getSeq() < b->getSeq() : a->getId() < b->getId();
  });
  models_ = kept;
  // Walks the local list, so a change to models_ during a send cannot disturb the loop.
  for (const RankmatchModelDataPtr& model : kept) requestGetRoundListConfig(id, model->getId(), model->getConfig());
}

void RankmatchManager::onRoundList(RequestBase& answer, const pf::Table& sent) {
  const int modelId = intOf(sent, "modelId");
  // Released before the code is checked, so that the list can be requested again after a failed
  // answer.
  roundListsInFlight_.erase(modelId);
  if (answer.getCode() == NetCode::OK) applyRoundList(modelId, answer.getResponseTable());
  announce(EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, answer);
}

void RankmatchManager::applyRoundList(int modelId, const pf::Table& answer) {
  std::vector<RankmatchRoundDataPtr> rounds;
  const pf::Table& list = pf::TableReader::field(answer, "list");
  if (list.is_array()) {
    for (const pf::Table& row : list) {
      if (RankmatchRoundDataPtr round = RankmatchRoundData::create(row)) rounds.push_back(round);
    }
  }
  const RankmatchRoundDataPtr total = RankmatchRoundData::create(pf::TableReader::field(answer, "total"), true);
  // An answer without its list leaves the model without rounds, which is not the same as no rounds
  // today: with none the model has no next round to offer.
  if (list.is_array()) roundsByModel_[modelId] = rounds;
  else roundsByModel_.erase(modelId);
  if (total) totalsByModel_[modelId] = total;
  else totalsByModel_.erase(modelId);
  // Rounds are added or replaced by id. One that has left the model's list stays in roundsById_
  // until the disconnect, so a profile that still names it can find it.
  for (const RankmatchRoundDataPtr& round : rounds) storeRound(round);
  if (total) {
    // The total takes its times from the rounds. This has to come before storeRound, which may arm
    // the timer from the total's end time.
    total->updateTotalTime(rounds);
    storeRound(total);
  }
}

void RankmatchManager::onRankConfig(RequestBase& answer, const pf::Table& sent) {
  const pf::Table& config = pf::TableReader::field(sent, "config");
  // As with round lists, a failed answer must release the mark too.
  tierListsInFlight_.erase(keyOf(config));
  if (answer.getCode() == NetCode::OK) {
    const auto tiers = DataBase::createDataArrWithList<RankmatchRankConfigData>(
        pf::TableReader::field(answer.getResponseTable(), "list"));
    // A good answer without a usable list forgets the tiers, so lookups return null again; a
    // failed one keeps the old tiers.
    if (tiers) tiersByConfig_[keyOf(config)] = *tiers;
    else tiersByConfig_.erase(keyOf(config));
  }
  announce(EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG, answer);
}

void RankmatchManager::onRankList(RequestBase& answer, const pf::Table& sent) {
  const int roundId = intOf(sent, "roundId");
  const RankmatchRankUIDataPtr state = getRankUIDataWithRoundId(roundId);
  if (answer.getCode() == NetCode::OK && state) {
    const pf::Table answerTable = answer.getResponseTable();
    // The status is noted only while the board is empty, because clearRankUIData compares it with
    // the round's later on. If later pages renewed it, earlier ones loaded under the old status
    // would pass as current.
    if (state->getRankDataArr().empty()) {
      if (const RankmatchRoundDataPtr round = getRoundDataWithRoundId(roundId)) state->setStatus(round->getStatus());
    }
    std::vector<RankmatchRankDataPtr> page;
    const pf::Table& list = pf::TableReader::field(answerTable, "list");
    if (list.is_array()) {
      for (const pf::Table& row : list) {
        if (RankmatchRankDataPtr place = RankmatchRankData::create(row)) page.push_back(place);
      }
    }
    state->addRankDataArr(page);
    // A missing flag counts as false, so paging stops.
    state->setHasMore(pf::TableReader::fieldOr(answerTable, "hasMore", false));
  }
  announce(EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST, answer);
}

void RankmatchManager::onSignUp(RequestBase& answer, const pf::Table& sent) {
  if (answer.getCode() == NetCode::OK) {
    // Built from the ids that were sent, so the player counts as signed up at once. The profile
    // request below then brings the server's rank and points.
    auto profile = std::make_shared<RankmatchProfileData>();
    profile->setId(intOf(sent, "id"));
    profile->setModelId(intOf(sent, "modelId"));
    profile->setRoundId(intOf(sent, "roundId"));
    updateProfileData(profile);
    requestGetProfile(intOf(sent, "id"));
  }
  // The result is reported for failed sign-ups as well, and skipped when there is no manager to
  // take it.
  if (STManager* st = gVKSTMgr()) st->stLERankmatchSignupResult(pf::TableReader::field(sent, "roundId"), answer.getCode());
  announce(EVENT_RESPONSE_RANKMATCH_SIGN_UP, answer);
}

void RankmatchManager::onPublishProfileUpdate(const pf::Table& pushed) {
  RankmatchProfileDataPtr profile;
  // A push that is not an object leaves the held profile alone, but the event still goes out, with
  // an empty table and a null profile.
  if (pushed.is_object()) {
    profile = DataBase::create<RankmatchProfileData>(pushed);
    updateProfileData(profile);
  }
  sendMsg(EVENT_ON_RANKMATCH_PROFILE_UPDATE,
          BusPayload(pf::Table{{"data", profile ? profile->totable() : pf::Table()}}, profile));
}

// ---- model steps ----

void RankmatchManager::storeRound(const RankmatchRoundDataPtr& round) {
  const int id = round->getId();
  roundsById_[id] = round;
  // When the profile comes before its round, updateProfileData finds no end time to use, so the
  // timer is armed here instead. One already running is left alone.
  if (id == getProfileData()->getRoundId() && !roundEndTimer_.isActive()) armRoundEndTimer();
  RankmatchRankDataPtr self = makeSelfRow(round);
  // A known round keeps its board state and gets only a new self row; a new state would lose the
  // loaded pages.
  const auto found = rankUIByRound_.find(id);
  if (found == rankUIByRound_.end()) rankUIByRound_[id] = std::make_shared<RankmatchRankUIData>(id, self);
  else found->second->setSelfRankData(self);
}

RankmatchRankDataPtr RankmatchManager::makeSelfRow(const RankmatchRoundDataPtr& round) const {
  // Place and points come from the round, the rest from the user record. With no user loaded, the
  // row holds just these two.
  pf::Table row{{"rank", round->getRank()}, {"value", round->getValue()}};
  if (const std::shared_ptr<UserData>& user = gMgr().getUserManager()->getUserData()) {
    row.update(pf::Table{{"uid", user->getUid()},   {"icon", user->getIcon()}, {"nickname", user->getNickname()},
                         {"sex", user->getSex()},   {"lv", user->getLevel()},  {"city", user->getArea()},
                         {"vipLevel", user->getVipLevel()}});
  }
  return RankmatchRankData::create(row);
}

void RankmatchManager::updateProfileData(RankmatchProfileDataPtr profile) {
  if (!profile) profile = std::make_shared<RankmatchProfileData>();
  // Taken before profile_ is replaced, since both gains compare the old profile with the new one.
  const RankmatchProfileDataPtr held = getProfileData();
  // A smaller rank number is better, so the two subtractions run in opposite directions: going
  // from rank 8 with 100 points to rank 5 with 130 gives gains of 3 and 30.
  upRank_ = held->getRank() - profile->getRank();
  upValue_ = profile->getValue() - held->getValue();
  profile_ = profile;
  if (const RankmatchRankUIDataPtr state = getRankUIDataWithRoundId(profile->getRoundId())) {
    state->updateSelfRankData(*profile);
  }
  // Only leaving a marked round counts: going from 7 to 9 or from 7 to 0 fetches the lists again,
  // while going from 0 to 7, or a first profile, does not.
  const bool roundChanged = markSignupRoundId_ && *markSignupRoundId_ > 0 && *markSignupRoundId_ != profile->getRoundId();
  if (roundChanged && models_ && info_) requestAllRoundLists();
  // Set after the comparison above, which would otherwise find no difference.
  markSignupRoundId_ = profile->getRoundId();
  armRoundEndTimer();
}

// The caller must make sure that models_ and info_ are held, as both are used here untested.
// Models whose list is already on its way are passed over by the request itself.
void RankmatchManager::requestAllRoundLists() {
  for (const RankmatchModelDataPtr& model : *models_) {
    requestGetRoundListConfig(info_->getId(), model->getId(), model->getConfig());
  }
}

void RankmatchManager::armRoundEndTimer() {
  roundEndTimer_.cancel();
  const RankmatchRoundDataPtr round = getRoundDataWithRoundId(getProfileData()->getRoundId());
  // With no round there is no end time; storeRound tries again when the round arrives.
  if (!round) return;
  const std::int64_t delay = round->getEndTimestamp() - VKTime::GetCurrentTime() + kRoundEndDelay;
  // A round that ended longer ago than kRoundEndDelay gets no timer. Without this check, the
  // profile answer would arm the timer again at once and the requests would repeat without end.
  if (delay <= 0) return;
  roundEndTimer_ = pf::Timer::scheduleOnce(
      pf::Director::getInstance().getScheduler(),
      [this] {
        // The id is read when the timer fires, so the request goes to the tournament held at that
        // moment.
        if (info_) requestGetProfile(info_->getId());
      },
      static_cast<float>(delay), this);
}

void RankmatchManager::onOwnProfileChanged() {
  const std::shared_ptr<UserData>& user = gMgr().getUserManager()->getUserData();
  if (!user) return;
  // Each board has its own copy of the player's details, so all of them are updated and not just
  // the signed-up round's.
  for (auto& [roundId, state] : rankUIByRound_) {
    if (const RankmatchRankDataPtr& self = state->getSelfRankData()) self->updateWithUserData(*user);
  }
}

}  // namespace mj
