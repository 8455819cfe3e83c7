#include <algorithm>

#include "services/configs/PayTypeIdConfig.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "services/configs/fromExcel/PayCodeScoreConfig.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

// Pay limits and the pay-error score. Both are advisory: the server enforces what it sells.
namespace mj {

namespace {

constexpr const char* kCommonChannel = "common";
constexpr std::int64_t kMonthBlockSeconds = 720 * VKTime::kSecondsPerHour;

double param(const char* key, double fallback) {
  return pf::TableReader::as<double>(getParamValue(key, fallback)).value_or(fallback);
}

pf::Table mapOf(const pf::Table& value) { return value.is_object() ? value : pf::Table::object(); }

double entryOf(const pf::Table& map, const std::string& key) { return pf::TableReader::fieldOr(map, key, 0.0); }

// Adds to one entry of a map kept in the local data.
double addToStored(const char* key, const std::string& payType, double amount) {
  pf::Table map = mapOf(pf::TableReader::field(VKData(), key));
  map[payType] = entryOf(map, payType) + amount;
  VKData()[key] = map;
  return map[payType].get<double>();
}

double addToToday(const char* key, const std::string& payType, double amount) {
  pf::Table map = mapOf(getTodayValue(key, pf::Table::object()));
  map[payType] = entryOf(map, payType) + amount;
  setTodayValue(key, map);
  return map[payType].get<double>();
}

pf::Table limitedTypes() {
  const pf::Table& list = pf::TableReader::field(VKData(), kLimitPayTypes);
  return list.is_array() ? list : pf::Table::array();
}

}  // namespace

bool PayManager::reachedLimit(double sum, const char* capKey) {
  if (sum < param(capKey, 0)) return false;
  didPayErrorCode(kCommonChannel, capKey);
  return true;
}

void PayManager::payLimit(double price, int payType, const std::string&) {
  const std::string type = std::to_string(payType);
  limitedThisRun_[type] = true;
  bool limit = reachedLimit(addToToday(kDidBuyDayLimitDegreesArr, type, price), "dayLimitDegrees");
  limit = reachedLimit(addToToday(kDidBuyDayLimitCountArr, type, 1), "dayLimitCount") || limit;
  bool monthLimit = reachedLimit(addToStored(kDidBuyMonthLimitDegreesArr, type, price), "monthLimitDegrees");
  monthLimit = reachedLimit(addToStored(kDidBuyMonthLimitCountArr, type, 1), "monthLimitCount") || monthLimit;
  if (monthLimit) {
    pf::Table blocks = mapOf(pf::TableReader::field(VKData(), kMonthLinitOverTimeArr));
    blocks[type] = VKTime::GetCurrentTime() + kMonthBlockSeconds;
    VKData()[kMonthLinitOverTimeArr] = blocks;
  }
  if (limit || monthLimit) {
    pf::Table list = limitedTypes();
    list.push_back(payType);
    VKData()[kLimitPayTypes] = list;
    saveVKDataLater();
  }
}

void PayManager::clearMonthLimits() {
  VKData()[kMonthLinitOverTimeArr] = pf::Table::object();
  VKData()[kDidBuyMonthLimitDegreesArr] = pf::Table::object();
  VKData()[kDidBuyMonthLimitCountArr] = pf::Table::object();
  saveVKDataLater();
}

bool PayManager::checkPayLimit(int payType) {
  pf::Table list = limitedTypes();
  const auto entry = std::find(list.begin(), list.end(), pf::Table(payType));
  if (entry == list.end()) return false;
  const std::string type = std::to_string(payType);
  const pf::Table blocks = mapOf(pf::TableReader::field(VKData(), kMonthLinitOverTimeArr));
  if (const auto end = pf::TableReader::fieldAs<std::int64_t>(blocks, type)) {
    // Cleared by the first check on or after the end day, so that a missed end day cannot block
    // the type for good.
    if (VKTime::GetDay(VKTime::GetCurrentTime()) < VKTime::GetDay(*end)) return true;
    clearMonthLimits();
  }
  const bool refused = entryOf(getTodayValue(kDidBuyDayLimitDegreesArr), type) >= param("dayLimitDegrees", 0) ||
                       entryOf(getTodayValue(kDidBuyDayLimitCountArr), type) >= param("dayLimitCount", 0);
  if (refused) return true;
  list.erase(entry);
  VKData()[kLimitPayTypes] = list;
  saveVKDataLater();
  return false;
}

std::pair<bool, std::int64_t> PayManager::checkIntervalForLimitPayType(int payType) {
  const std::int64_t now = VKTime::GetCurrentTime();
  if (limitedThisRun_.count(std::to_string(payType)) && limitPayTime_ && now <= *limitPayTime_) {
    didPayErrorCode(kCommonChannel, "payInterval");
    return {true, *limitPayTime_ - now + 1};
  }
  limitPayTime_ = now + static_cast<std::int64_t>(param("payInterval", 20));
  return {false, 0};
}

int PayManager::getPayErrorScore() const { return pf::TableReader::fieldOr(VKData(), kSmsPayErrorScore, 0); }

void PayManager::didPayErrorCode(const std::optional<std::string>& payname, const std::string& errorCode) {
  const std::string key = payname ? *payname + "_" + errorCode : errorCode;
  const int before = getPayErrorScore();
  const int score = std::clamp(before + getPayErrorCodeScore(key).value_or(0), 0, kMaxPayErrorScore);
  if (score == before) return;
  VKData()[kSmsPayErrorScore] = score;
  saveVKDataLater();
}

void PayManager::clearPayErrorCodeScore() {
  if (getPayErrorScore() == 0) return;
  VKData()[kSmsPayErrorScore] = 0;
  saveVKDataLater();
}

void PayManager::buildPayErrorCodeMap() {
  std::map<std::string, int> scores;
  for (const pf::Table& row : PayCodeScoreConfig().get().rows()) {
    scores[pf::TableReader::fieldOr(row, "payname", "") + "_" + pf::TableReader::fieldOr(row, "errorCode", "")] =
        pf::TableReader::fieldOr(row, "score", 0);
  }
  payErrorCodeMap_ = std::move(scores);
}

const std::map<std::string, int>& PayManager::getPayErrorCodeMap() {
  if (!payErrorCodeMap_) buildPayErrorCodeMap();
  return *payErrorCodeMap_;
}

std::optional<int> PayManager::getPayErrorCodeScore(const std::string& key) {
  const auto& scores = getPayErrorCodeMap();
  const auto found = scores.find(key);
  return found == scores.end() ? std::nullopt : std::optional<int>(found->second);
}

bool PayManager::getIsNotRecommendSmsPay() const { return getPayErrorScore() >= kMaxPayErrorScore; }

}  // namespace mj
