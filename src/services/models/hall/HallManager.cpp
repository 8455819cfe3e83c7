/*
 * Builds the hall map from the configuration rows on first use and derives from it the lists that
 * screens ask for. Each derived list sits in an optional that is filled at the first call and
 * returned as it stands afterwards: the id lists come from the shown lists, and the home list from
 * the shown online list. Online counts take a separate path: a request goes to the game server,
 * its callback hands the answer to the response method, and the sorted result serves the count and
 * hot-hall getters until the next answer.
 */
#include "services/models/hall/HallManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/HallConfig.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/request/hall/HallRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"

namespace mj {

// Rows are keyed by hall id, so a later row with the same id replaces the earlier one. Clearing
// the map ends the life of every HallData that getHallWithId has pointed to.
void HallManager::initConfig() {
  halls_.clear();
  for (const auto& row : HallConfig().get().rows()) {
    HallData hall = HallData::fromTable(row);
    halls_[hall.getId()] = hall;
  }
}

void HallManager::reloadConfig() {
  HallConfig().reload();
  initConfig();
}

const std::map<int, HallData>& HallManager::getHallDataDict() {
  // Emptiness stands for "not loaded yet", so a table without rows is read again at each call.
  if (halls_.empty()) initConfig();
  return halls_;
}

// The pointer leads into the held map: use it at once rather than keep it over a reload or
// setHallDataDict.
const HallData* HallManager::getHallWithId(int hallId) {
  const auto& halls = getHallDataDict();
  auto found = halls.find(hallId);
  return found == halls.end() ? nullptr : &found->second;
}

std::vector<HallData> HallManager::shownOfMode(int mode) {
  std::vector<HallData> shown;
  for (const auto& [id, hall] : getHallDataDict()) {
    if (hall.getModeType() == mode && hall.getIsShow()) shown.push_back(hall);
  }
  // A lower priority number comes first. The map is walked in ascending key order and the sort is
  // stable, so halls of equal priority stay in that order.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const HallData& a, const HallData& b) { return a.getPriority() < b.getPriority(); });
  return shown;
}

std::vector<int> HallManager::idsOf(const std::vector<HallData>& halls) {
  std::vector<int> ids;
  for (const auto& hall : halls) ids.push_back(hall.getId());
  return ids;
}

const std::vector<HallData>& HallManager::getShowOnlineHallData() {
  if (!showOnline_) showOnline_ = shownOfMode(kGameOnlineMode);
  return *showOnline_;
}

const std::vector<HallData>& HallManager::getShowSingleHallData() {
  if (!showSingle_) showSingle_ = shownOfMode(kGameSingleMode);
  return *showSingle_;
}

const std::vector<int>& HallManager::getShowOnlineHallIdList() {
  // The ids are copied out once; a later setShowOnlineHallData does not reach an id list that is
  // already built.
  if (!showOnlineIds_) showOnlineIds_ = idsOf(getShowOnlineHallData());
  return *showOnlineIds_;
}

const std::vector<int>& HallManager::getShowSingleHallIdList() {
  if (!showSingleIds_) showSingleIds_ = idsOf(getShowSingleHallData());
  return *showSingleIds_;
}

// Turns the online text into one hall id, or 0 for "no single hall". With "-205", player 7 gets
// 205 and player 8 gets 0; a player id of 0 or less also gives 0.
int HallManager::homeParameter() const {
  std::string text = "0";
  if (auto params = gMgr().getOnlineParamManager()) text = params->getNormalText(kConfigHomeShowHallId);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a", an empty text and "+5" all count as 0.
  if (error != std::errc() || end != text.data() + text.size()) value = 0;
  if (value >= 0) return value;
  // A negative value is tried on half of the players: those with an odd id.
  long long uid = 0;
  // The stored id goes first; the loaded user data is asked only when no numeric id is stored.
  const pf::Table& data = VKData();
  if (data.is_object() && data.contains(kUid) && data[kUid].is_number()) {
    uid = data[kUid].get<long long>();
  } else if (const auto& user = gMgr().getUserManager()->getUserData()) {
    uid = user->getUid();
  }
  return uid > 0 && uid % 2 != 0 ? -value : 0;
}

const std::vector<HallData>& HallManager::getShowOnlineHallDataAtHome() {
  // Parameter, most-entered hall and statistics call belong to the first build only; later calls
  // return here, so a changed parameter has no effect on a list already built.
  if (homeHalls_) return *homeHalls_;
  const int onlyHall = homeParameter();
  const std::optional<int> most = TableEngineHost::get().getEnterMostHall();
  const auto& shown = getShowOnlineHallData();
  std::vector<HallData> halls;
  // An id that is not among the shown online halls leaves the list empty.
  if (onlyHall > 0) {
    for (const auto& hall : shown) {
      if (hall.getId() == onlyHall) halls.push_back(hall);
    }
  } else {
    halls = shown;
    auto found = std::find_if(halls.begin(), halls.end(), [&](const HallData& h) { return most && h.getId() == *most; });
    // Index 4 or more means beyond the fourth place. With A B C D E F and F entered most, F is
    // taken from index 5 and put in at index 3, giving A B C F D E. The list still holds at least
    // four halls after the erase, so the insert position exists.
    if (found != halls.end() && found - halls.begin() >= kHomeHallCount) {
      // Copied first, because erase destroys the element and invalidates the iterator.
      HallData moved = *found;
      halls.erase(found);
      halls.insert(halls.begin() + (kHomeHallCount - 1), moved);
    }
  }
  if (STManager* statistics = gVKSTMgr()) statistics->stLEHomeShowHallId(onlyHall);
  homeHalls_ = std::move(halls);
  return *homeHalls_;
}

SendResult HallManager::requestHallOnlineNum(int uid) {
  auto request = std::make_shared<RequestHallOnlineNum>(
      pf::Table{{"uid", uid}}, [this](RequestBase& done) {
        // A body that is not a table becomes an empty one, so that the code can be written into it
        // and the response method reads both from one place.
        pf::Table answer = done.getResponseTable().is_object() ? done.getResponseTable() : pf::Table::object();
        answer["code"] = done.getCode();
        responseHallOnlineNum(answer);
      });
  const SendResult sent = gSocketClient().sendGameServer(request);
  if (!sent) print_manager("HallManager:requestHallOnlineNum not sent %s", sent.message.c_str());
  return sent;
}

void HallManager::responseHallOnlineNum(const pf::Table& answer) {
  const int code = answer.is_object() ? answer.value("code", 0) : 0;
  // Old counts go even when the answer failed: every hall then reads 0 and the hot hall falls back
  // to kDefaultHotHall.
  onlineNums_.clear();
  if (code == 200 && answer.contains("halls") && answer["halls"].is_array()) {
    for (const auto& entry : answer["halls"]) {
      if (entry.is_object()) onlineNums_.emplace_back(entry.value("hall", 0), entry.value("number", 0));
    }
    const auto& ids = getShowOnlineHallIdList();
    // The front group ends at the fourth id, or at the end of a shorter list.
    const auto frontEnd = ids.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(ids.size(), kHomeHallCount));
    auto inFront = [&](int hallId) { return std::find(ids.begin(), frontEnd, hallId) != frontEnd; };
    // With shown ids 201 to 205 and counts 205:900, 202:50, 201:80, the order becomes 201, 202,
    // 205: the front group wins over the larger count, and 201 is the hot hall.
    std::stable_sort(onlineNums_.begin(), onlineNums_.end(), [&](const auto& a, const auto& b) {
      if (inFront(a.first) != inFront(b.first)) return inFront(a.first);
      return a.second > b.second;
    });
  }
  sendMsg(EVENT_RESPONSE_HALL_ONLINE_NUM, pf::Table{{"code", code}, {"data", answer}});
}

int HallManager::getHallOnlineNum(int hallId) const {
  for (const auto& [hall, number] : onlineNums_) {
    if (hall == hallId) return number;
  }
  return 0;
}

int HallManager::getHotHall() const { return onlineNums_.empty() ? kDefaultHotHall : onlineNums_.front().first; }

}  // namespace mj
