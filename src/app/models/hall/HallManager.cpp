/*
 * Loads the halls from the configuration and derives the single-play and home lists from them on
 * first use. The online counts arrive by a request to the game server and are sorted with the help
 * of the home list, so that the first entry also answers which hall is hot. Reloading the
 * configuration drops both derived lists but keeps the counts.
 */
#include "app/models/hall/HallManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/ManagerRegistry.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/UmengConfig.h"
#include "app/configs/fromExcel/HallConfig.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/user/UserData.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/network/request/hall/HallRequests.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"

namespace mj {

void HallManager::initConfig() {
  halls_.clear();
  for (const auto& row : HallConfig().get().rows()) halls_.push_back(HallData::fromTable(row));
}

// The table must be reloaded before initConfig copies its rows, and both kept lists must be reset,
// or they would go on showing the old halls.
void HallManager::reloadConfig() {
  HallConfig().reload();
  showSingleHallIds_.reset();
  homeHalls_.reset();
  initConfig();
}

// The pointer leads into halls_, so it is valid only until the next initConfig or reloadConfig;
// don't keep it across them.
const HallData* HallManager::getHallWithId(int hallId) {
  if (halls_.empty()) initConfig();
  for (const auto& hall : halls_) {
    if (hall.getId() == hallId) return &hall;
  }
  return nullptr;
}

std::vector<HallData> HallManager::shownOfMode(int mode) {
  if (halls_.empty()) initConfig();
  std::vector<HallData> shown;
  for (const auto& hall : halls_) {
    if (hall.getModeType() == mode && hall.getIsShow()) shown.push_back(hall);
  }
  // The stable sort leaves halls of equal priority in table order.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const HallData& a, const HallData& b) { return a.getPriority() < b.getPriority(); });
  return shown;
}

const std::vector<int>& HallManager::getShowSingleHallIdList() {
  if (!showSingleHallIds_) {
    showSingleHallIds_.emplace();
    for (const auto& hall : shownOfMode(kGameSingleMode)) showSingleHallIds_->push_back(hall.getId());
  }
  return *showSingleHallIds_;
}

const std::vector<HallData>& HallManager::getShowOnlineHallDataAtHome() {
  if (homeHalls_) return *homeHalls_;
  std::vector<HallData> halls = shownOfMode(kGameOnlineMode);
  int onlyHall = 0;
  // Text that is no number becomes 0, which means no restriction.
  if (auto params = gMgr().getOnlineParamManager()) onlyHall = std::atoi(params->getValue(kConfigHomeShowHallId).c_str());
  const auto userData = gMgr().getUserManager()->getUserData();
  const bool oddPlayer = userData && userData->getUid() % 2 != 0;
  // With -203, a player with uid 7 gets hall 203 alone, while uid 8, or a player whose data is not
  // there yet, goes on to the full list.
  if (onlyHall > 0 || (onlyHall < 0 && oddPlayer)) {
    const HallData* hall = getHallWithId(std::abs(onlyHall));
    // An unknown hall id gives an empty home list, not the full one. The hall is looked up by id
    // alone, so its mode and its shown flag are not checked.
    homeHalls_ = hall ? std::vector<HallData>{*hall} : std::vector<HallData>{};
    return *homeHalls_;
  }
  if (auto most = gMgr().getGameOnlineManager()->getEnterMostHall()) {
    auto found = std::find_if(halls.begin(), halls.end(), [&](const HallData& h) { return h.getId() == *most; });
    if (found - halls.begin() >= kHomeHallCount) {
      HallData moved = *found;
      halls.erase(found);
      halls.insert(halls.begin() + (kHomeHallCount - 1), moved);
    }
  }
  homeHalls_ = std::move(halls);
  return *homeHalls_;
}

// The callback holds a plain this, so the manager must outlive the request. A failed send is only
// logged here.
void HallManager::requestHallOnlineNum(int uid) {
  auto request = std::make_shared<RequestHallOnlineNum>(
      pf::Table{{"uid", uid}}, [this](RequestBase& done) { responseHallOnlineNum(done.getResponseTable()); });
  const SendResult sent = gSocketClient().sendGameServer(request);
  if (!sent) print_manager("HallManager:requestHallOnlineNum not sent %s", sent.message.c_str());
}

// An answer that is not a table is dropped without a message. Another code than 200 leaves the
// earlier counts in place but is still announced, so listeners must check the code.
void HallManager::responseHallOnlineNum(const pf::Table& answer) {
  if (!answer.is_object()) return;
  const int code = answer.value("code", 0);
  if (code == 200 && answer.contains("halls") && answer["halls"].is_array()) {
    onlineNums_.clear();
    for (const auto& entry : answer["halls"]) {
      if (entry.is_object()) onlineNums_.emplace_back(entry.value("hall", 0), entry.value("number", 0));
    }
    const auto& home = getShowOnlineHallDataAtHome();
    const std::size_t shown = std::min<std::size_t>(home.size(), kHomeHallCount);
    auto isShown = [&](int hallId) {
      return std::any_of(home.begin(), home.begin() + static_cast<std::ptrdiff_t>(shown),
                         [&](const HallData& hall) { return hall.getId() == hallId; });
    };
    // A hall among the first four at home with 10 players stands before another hall with 500;
    // within each group the larger count leads.
    std::stable_sort(onlineNums_.begin(), onlineNums_.end(), [&](const auto& a, const auto& b) {
      if (isShown(a.first) != isShown(b.first)) return isShown(a.first);
      return a.second > b.second;
    });
  }
  sendMsg(EVENT_RESPONSE_HALL_ONLINE_NUM, pf::Table{{"code", code}, {"data", answer}});
}

// A hall without a reported count reads as 0, the same as an empty one.
int HallManager::getHallOnlineNum(int hallId) const {
  for (const auto& [hall, number] : onlineNums_) {
    if (hall == hallId) return number;
  }
  return 0;
}

// Relies on the order set by responseHallOnlineNum; until counts have arrived the default hall is
// named.
int HallManager::getHotHall() const {
  return onlineNums_.empty() ? kDefaultHotHall : onlineNums_.front().first;
}

}  // namespace mj
