/*
 * Keeps the arena season board in step with the game server and tells listeners by events. Data
 * arrives in a chain: the info answer sets the tab and asks for the seasons, and the seasons
 * answer builds the season list and asks for award tiers when none is stored for the current rank.
 * Player rows come page by page on request, and a push updates the player's own row. Answers find
 * their season by id in the latest list, so an answer for a season no longer listed changes
 * nothing but is still announced. The red point runs on a stored due time and a single timer.
 */
#include "services/models/rankarena/RankarenaManager.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/publish/rank/RankPublishes.h"
#include "services/network/request/rank/RankRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Table storedUid() { return pf::TableReader::field(VKData(), kUid); }

// Called for failed answers as well, so listeners must look at the code before they use the data.
void announce(const char* name, const RequestBase& answer) {
  sendMsg(name, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

// Index 1 is the season next to the current one and has no number: "上赛季" for 1, "上2赛季" for 2. The
// numbered text must hold exactly one %d.
std::string placeName(const char* single, const char* numbered, std::size_t index) {
  if (index == 1) return single;
  char text[64];
  std::snprintf(text, sizeof text, numbered, static_cast<int>(index));
  return text;
}

}  // namespace

RankarenaManager::~RankarenaManager() = default;

void RankarenaManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishRankarenaSeasonSelfRankChange>(
      [this](PublishBase& push) { onPublishRankArenaSeasonSelfRankChange(push.getResponseTable()); }));
}

// ---- seasons and tiers ----

RankarenaSeasonDataPtr RankarenaManager::getSeasonDataById(int seasonId) const {
  // The list is unset until the first good seasons answer, which differs from an answer that
  // brought no seasons.
  if (!seasons_) return nullptr;
  for (const RankarenaSeasonDataPtr& season : *seasons_) {
    if (season->getId() == seasonId) return season;
  }
  return nullptr;
}

const std::vector<RankarenaSeasonAwardDataPtr>* RankarenaManager::getSeasonAwardConfigDataList(
    const pf::Table& awardConfig) const {
  // Tiers are keyed by the dumped text of the award configuration, so seasons with equal
  // configurations share one list. Null means that no list was stored, while a stored list may be
  // empty.
  const auto found = tiers_.find(keyOf(awardConfig));
  return found == tiers_.end() ? nullptr : &found->second;
}

void RankarenaManager::addSeasonAwardConfigDataList(const pf::Table& awardConfig,
                                                    std::vector<RankarenaSeasonAwardDataPtr> tiers) {
  tiers_[keyOf(awardConfig)] = std::move(tiers);
}

RankarenaSeasonAwardDataPtr RankarenaManager::getSeasonAwardConfigData(const pf::Table& awardConfig, int rank) const {
  const auto* tiers = getSeasonAwardConfigDataList(awardConfig);
  if (!tiers) return nullptr;
  for (const RankarenaSeasonAwardDataPtr& tier : *tiers) {
    if (tier->getMin() <= rank && rank <= tier->getMax()) return tier;
  }
  return nullptr;
}

RankarenaSeasonAwardDataPtr RankarenaManager::getSeasonAwardConfigDataBySeasonId(int seasonId, int rank) const {
  const RankarenaSeasonDataPtr season = getSeasonDataById(seasonId);
  return season ? getSeasonAwardConfigData(season->getAwardConfig(), rank) : nullptr;
}

RankarenaSeasonPlayerDataPtr RankarenaManager::createSelfRankData(int seasonId, int rank, long long value) const {
  pf::Table row{{"rank", rank}, {"value", value}, {"seasonId", seasonId}};
  // Without a loaded user the row still carries rank, points and season, and the player's fields
  // keep their defaults.
  if (const std::shared_ptr<UserData>& user = gMgr().getUserManager()->getUserData()) {
    row.update(pf::Table{{"uid", user->getUid()}, {"icon", user->getIcon()}, {"nickname", user->getNickname()},
                         {"sex", user->getSex()}, {"lv", user->getLevel()},  {"city", user->getArea()},
                         {"vipLevel", user->getVipLevel()}});
  }
  return RankarenaSeasonPlayerData::create(row);
}

// ---- red point ----

void RankarenaManager::checkUnreadRedPoint(bool markSeen) {
  // The point is due only when the tab has red point content and a positive show time. A call with
  // markSeen puts a due point off by the show time: seen at 1000 with a show time of 3600, it
  // stores 4600, and a check at 4000 finds 600 seconds remaining and sets the timer for them.
  bool due = false;
  const int showTime = tab_ ? tab_->getRedPointShowTime() : 0;
  if (tab_ && !tab_->getRedPointContent().is_null() && showTime > 0) {
    const pf::Table stored = getValue(kNextShowRedPointTime);
    // No stored time means the point has never been marked as seen, so it is due at once.
    if (!stored.is_number()) {
      due = true;
    } else {
      const std::int64_t remaining = stored.get<std::int64_t>() - VKTime::GetCurrentTime();
      due = remaining <= 0;
      if (!due) tickRankRedPointTime(remaining);
    }
    if (due && markSeen) {
      due = false;
      setValue(kNextShowRedPointTime, VKTime::GetCurrentTime() + showTime);
      tickRankRedPointTime(showTime);
    }
  }
  hasUnreadRedPoint_ = due;
}

void RankarenaManager::tickRankRedPointTime(std::int64_t seconds) {
  // A running timer is kept and the new delay is ignored, so repeated checks do not stack timers.
  if (redPointTimer_.isActive()) return;
  redPointTimer_ = pf::Timer::scheduleOnce(
      pf::Director::getInstance().getScheduler(),
      [this] {
        // Cleared before the check, because a check that finds time remaining sets a new timer and
        // must get past the isActive guard. The event goes out last, when the flag is already up
        // to date.
        redPointTimer_ = pf::Timer();
        checkUnreadRedPoint(false);
        sendMsg(kTickRedPointTimeDone);
      },
      static_cast<float>(seconds), this);
}

// ---- requests ----

SendResult RankarenaManager::requestRankArenaInfoConfig() {
  print_manager("RankarenaManager:requestRankArenaInfoConfig");
  if (!gMgr().getArenaManager()->isOpen()) {
    print_manager("没有开启竞技场");
    return {false, "没有开启竞技场"};
  }
  return sendToGameServer<RequestRankarenaInfoConfig>(*this, pf::Table{{"uid", storedUid()}}, &RankarenaManager::onInfoConfig);
}

SendResult RankarenaManager::requestRankArenaSeasonInfo() {
  return sendToGameServer<RequestRankarenaSeasonInfo>(*this, pf::Table{{"uid", storedUid()}}, &RankarenaManager::onSeasonInfo);
}

SendResult RankarenaManager::requestRankArenaAwardList(std::optional<int> seasonId) {
  // Refused here without sending anything; the caller learns of it from the returned result alone,
  // as no event follows.
  if (!seasonId) return {false, "参数错误"};
  return sendToGameServer<RequestRankarenaSeasonAwardList>(*this, pf::Table{{"uid", storedUid()}, {"seasonId", *seasonId}},
                                                           &RankarenaManager::onAwardList);
}

SendResult RankarenaManager::requestRankArenaPlayerList(std::optional<int> seasonId) {
  if (!seasonId) return {false, "参数错误"};
  const RankarenaSeasonDataPtr season = getSeasonDataById(*seasonId);
  // With ranks 1 to 10 loaded and more to come, start is 11 and the page asked for is 11 to 20,
  // both ends included.
  const int start = season ? season->getNextRank() : 0;
  const pf::Table data{{"uid", storedUid()}, {"seasonId", *seasonId}, {"startRank", start},
                       {"endRank", start + RankarenaSeasonData::kPageSize - 1}};
  return sendToGameServer<RequestRankarenaSeasonPlayerList>(*this, data, &RankarenaManager::onPlayerList);
}

// ---- answers ----

void RankarenaManager::onInfoConfig(RequestBase& answer, const pf::Table&) {
  const pf::Table config = pf::TableReader::field(answer.getResponseTable(), "config");
  // A failed answer or one without a config table leaves the present tab in place.
  if (answer.getCode() == NetCode::OK && config.is_object()) {
    tab_ = RankarenaTabData::create(config);
    checkUnreadRedPoint(false);
    requestRankArenaSeasonInfo();
  }
  announce(EVENT_RESPONSE_RANKARENA_INFO_CONFIG, answer);
}

void RankarenaManager::onSeasonInfo(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) {
    const pf::Table data = answer.getResponseTable();
    std::vector<RankarenaSeasonDataPtr> seasons;
    const auto take = [&seasons](const pf::Table& table, std::string name) {
      if (RankarenaSeasonDataPtr season = RankarenaSeasonData::create(table)) {
        season->setName(std::move(name));
        seasons.push_back(season);
      }
    };
    const pf::Table& previous = pf::TableReader::field(data, "prevSeasons");
    if (previous.is_array()) {
      for (std::size_t i = 0; i < previous.size(); ++i) take(previous[i], placeName("上赛季", "上%d赛季", i + 1));
    }
    const pf::Table& current = pf::TableReader::field(data, "currSeason");
    // The current season's position is noted because create may yield none; comparing the size
    // afterwards shows whether it was really added, so a neighbouring season is never taken for
    // it.
    const std::size_t currentAt = seasons.size();
    if (current.is_object()) take(current, "本赛季");
    const RankarenaSeasonDataPtr currentSeason = seasons.size() > currentAt ? seasons[currentAt] : nullptr;
    const pf::Table& next = pf::TableReader::field(data, "nextSeasons");
    if (next.is_array()) {
      for (std::size_t i = 0; i < next.size(); ++i) take(next[i], placeName("下赛季", "下%d赛季", i + 1));
    }
    for (const RankarenaSeasonDataPtr& season : seasons) {
      // Each season gets its own row from its rank and points before the list replaces the old
      // one.
      season->setSelfRankData(createSelfRankData(season->getId(), season->getRank(), season->getValue()));
    }
    if (currentSeason) current_ = currentSeason;
    // The season objects are new, so player rows loaded into the former ones are not carried over.
    // This must precede the tier lookup below, which searches this list by id.
    seasons_ = seasons;
    if (currentSeason && !getSeasonAwardConfigDataBySeasonId(currentSeason->getId(), currentSeason->getRank())) {
      requestRankArenaAwardList(currentSeason->getId());
    }
  }
  announce(EVENT_RESPONSE_RANKARENA_SEASON_INFO, answer);
}

void RankarenaManager::onAwardList(RequestBase& answer, const pf::Table& sent) {
  // The season id is taken from the request that was sent, not from the answer.
  const RankarenaSeasonDataPtr season = getSeasonDataById(pf::TableReader::fieldOr(sent, "seasonId", 0));
  const pf::Table awards = pf::TableReader::field(answer.getResponseTable(), "awards");
  if (answer.getCode() == NetCode::OK && season && awards.is_array() && !awards.empty() &&
      !getSeasonAwardConfigDataList(season->getAwardConfig())) {
    std::vector<RankarenaSeasonAwardDataPtr> tiers;
    // The list gets one entry per covered rank, not one per tier: with 5 ranked places and tiers
    // 1-1 and 2-5 it holds five entries, the second tier four times. A rank outside the tiers adds
    // none, so an index equals rank - 1 only without gaps.
    for (int rank = 1; rank <= season->getRankCount(); ++rank) {
      for (const pf::Table& tier : awards) {
        const int min = pf::TableReader::fieldOr(tier, "min", 0);
        const int max = pf::TableReader::fieldOr(tier, "max", 0);
        if (min <= rank && rank <= max) {
          tiers.push_back(DataBase::create<RankarenaSeasonAwardData>(tier));
          break;
        }
      }
    }
    addSeasonAwardConfigDataList(season->getAwardConfig(), std::move(tiers));
  }
  announce(EVENT_RESPONSE_RANKARENA_AWARD_LIST, answer);
}

void RankarenaManager::onPlayerList(RequestBase& answer, const pf::Table& sent) {
  const int seasonId = pf::TableReader::fieldOr(sent, "seasonId", 0);
  const RankarenaSeasonDataPtr season = getSeasonDataById(seasonId);
  if (answer.getCode() == NetCode::OK && season) {
    const pf::Table data = answer.getResponseTable();
    // Set even when the page itself is dropped below; a missing field counts as no more rows.
    season->setHasMore(pf::TableReader::fieldOr(data, "hasMore", false));
    std::vector<RankarenaSeasonPlayerDataPtr> page;
    const pf::Table& players = pf::TableReader::field(data, "players");
    if (players.is_array()) {
      for (const pf::Table& row : players) {
        if (RankarenaSeasonPlayerDataPtr player = RankarenaSeasonPlayerData::create(row)) {
          player->setSeasonId(seasonId);
          page.push_back(player);
        }
      }
    }
    // The season takes the page only if it continues its rows, so a repeated answer to the same
    // request adds no duplicates.
    season->addPlayerRankDataArr(page);
  }
  announce(EVENT_RESPONSE_RANKARENA_PLAYER_LIST, answer);
}

void RankarenaManager::onPublishRankArenaSeasonSelfRankChange(const pf::Table& pushed) {
  if (pushed.is_object()) {  // a table without fields still carries the push
    const RankarenaSeasonDataPtr season = getSeasonDataById(pf::TableReader::fieldOr(pushed, "seasonId", 0));
    if (season) season->updateSelfRankData(pf::TableReader::fieldOr(pushed, "rank", 0), pf::TableReader::fieldOr(pushed, "value", 0LL));
    // Asked for on every table pushed, even when its season is not in the list.
    gMgr().getArenaManager()->requestArenaLevelInfo();
  }
  sendMsg(EVENT_ON_RANKARENA_SEASON_SELF_RANK_CHANGE);
}

}  // namespace mj
