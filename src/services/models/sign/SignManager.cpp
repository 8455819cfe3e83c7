/*
 * Keeps the sign-in state the server reports and combines it with the three local tables to tell
 * what each day shows and whether today can be claimed. updateSignInfo turns a server answer into
 * that state, updates the storage packs from it and then announces it. requestSignAward sends a
 * claim, and onSignAward applies a successful one locally without asking for the state again.
 * While redSignOpen_ is set, the red calendar overrides signType_ in the lookups. The tables are
 * read on first use and outlast a lost connection, which puts today's state back to its defaults.
 */
#include "services/models/sign/SignManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/SignClientConfigs.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/package/PackageManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/activity/SignRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr int kSevenDays = 7;

// A day outside the 64 bits of the status (a server's 0 or a far day) is no bit: never taken.
bool bitTaken(std::int64_t status, int day) { return day >= 1 && day <= 63 && ((status >> (day - 1)) & 1) != 0; }

bool versionSwitch(const char* key) { return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(key); }

std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

template <class T>
T valueOr(const pf::Table& info, const char* key, T fallback) {
  return pf::TableReader::fieldOr(info, key, fallback);
}

}  // namespace

// ---- tables ----

void SignManager::initConfig() {
  auto read = [](DataTableHolder& table, Calendar& calendar) {
    // Starting from an empty calendar keeps a reload from appending the rows a second time. The
    // records are new ones, so statuses set on the old ones are gone.
    calendar = {};
    bool versioned = false;
    for (const pf::Table& row : table.get().rows()) {
      calendar.days.push_back(std::make_shared<SignDayData>(row));
      // The first row with a `ver` field sets the version for the whole table; without one it
      // stays 0.
      if (!versioned && row.contains("ver")) {
        calendar.ver = pf::TableReader::fieldOr(row, "ver", 0);
        versioned = true;
      }
    }
  };
  read(SignNormalClientConfig(), normal_);
  read(SignNewbieClientConfig(), newbie_);
  read(SignRedClientConfig(), red_);
  configRead_ = true;
}

void SignManager::reloadConfig() {
  SignNormalClientConfig().reload();
  SignNewbieClientConfig().reload();
  SignRedClientConfig().reload();
  initConfig();
}

void SignManager::ensureConfig() {
  if (!configRead_) initConfig();
}

const std::vector<SignDayDataPtr>& SignManager::getAllSignNormalData() { return ensureConfig(), normal_.days; }
const std::vector<SignDayDataPtr>& SignManager::getAllSignNewbieData() { return ensureConfig(), newbie_.days; }
const std::vector<SignDayDataPtr>& SignManager::getAllSignRedData() { return ensureConfig(), red_.days; }
int SignManager::getSignNormalVer() { return ensureConfig(), normal_.ver; }
int SignManager::getSignNewbieVer() { return ensureConfig(), newbie_.ver; }
int SignManager::getSignRedVer() { return ensureConfig(), red_.ver; }

const std::vector<SignDayDataPtr>* SignManager::getAllSignData(std::optional<int> type) {
  ensureConfig();
  // An open red calendar wins whatever type is passed. An empty type equals neither constant and
  // so ends in null.
  if (redSignOpen_) return &red_.days;
  if (type == kNormalSignType) return &normal_.days;
  if (type == kNewbieSignType) return &newbie_.days;
  return nullptr;
}

std::optional<int> SignManager::getSignVer(std::optional<int> type) {
  ensureConfig();
  if (redSignOpen_) return red_.ver;
  if (type == kNormalSignType) return normal_.ver;
  if (type == kNewbieSignType) return newbie_.ver;
  return std::nullopt;
}

SignDayDataPtr SignManager::getSignDataWithDay(std::optional<int> day) {
  const auto* days = getAllSignData(signType_);
  // Days count from 1, so day 1 is index 0. A missing, zero or too large day gives null instead of
  // reading outside the table.
  if (!day || !days || *day < 1 || *day > static_cast<int>(days->size())) return nullptr;
  return (*days)[static_cast<std::size_t>(*day - 1)];
}

// ---- state ----

void SignManager::resetState(bool dayChange) {
  didGetSignInfo_ = false;
  didAutoShow_ = false;
  signType_.reset();
  todayIsSigned_ = false;
  todaySignDay_ = 1;
  redSignOpen_ = false;
  redSignStatus_ = 0;
  redSignNowDay_ = 1;
  sevenDayAward_ = false;
  claiming_ = false;
  // A lost connection keeps the guest's refusal; of the two kinds of reset, the change of day is
  // the one that clears it.
  if (dayChange) guestRefusedLogin_ = false;
}

void SignManager::didChangeDay() {
  // The old day's state is cleared before asking, so it cannot pass for today's while the answer
  // is pending. Without a stored uid nothing is sent and the defaults stay.
  resetState(true);
  requestSignInfo(storedUid());
}

void SignManager::updateSignInfo(const pf::Table& info) {
  // The values are gathered and corrected in locals first, so the members are set together once
  // the calendar is settled.
  std::optional<int> type = pf::TableReader::fieldAs<int>(info, "signType");
  bool taken = valueOr(info, "todayIsSigned", false);
  int day = valueOr(info, "todaySignDay", 1);
  const bool redOpen = valueOr(info, "redSignOpen", false);
  const std::int64_t redStatus = valueOr(info, "redSignStatus", std::int64_t{0});
  const int redDay = valueOr(info, "redSignNowDay", 1);
  if (redOpen) {
    // The red-envelope calendar overrides the others; its bits say what is taken, not the flag.
    type.reset();
    // With status 5 (bits 0 and 2 set), day 3 shifts by 2 and reads 1, so it is taken; day 2
    // shifts by 1 and reads 0, so it is open.
    taken = bitTaken(redStatus, redDay);
    day = redDay;
  }
  // Either switch can withdraw the newbie calendar. The lookups then find no calendar for the
  // empty type, while day and flag stay as received.
  if (type == kNewbieSignType &&
      (versionSwitch(kConfigShenHeOpen) || !versionSwitch(kConfigSignNewbieOpen))) {
    type.reset();
  }
  signType_ = type;
  todayIsSigned_ = taken;
  todaySignDay_ = day;
  redSignOpen_ = redOpen;
  redSignStatus_ = redStatus;
  redSignNowDay_ = redDay;
  didGetSignInfo_ = true;
  if (!taken) didAutoShow_ = false;
  // Order matters: updateStorage reads the members set above, and the message goes last so that
  // listeners find state and packs up to date.
  updateStorage();
  sendMsg(kSignInfoEvent, pf::Table{{"code", NetCode::OK}});
}

void SignManager::updateStorage() {
  auto packages = gMgr().getPackageManager();
  if (isSevenDayHongBaoSign() && gMgr().getHongBaoManager()->isEnable()) {
    // The award flags follow from the reported state: a taken day sets sevenDayAward_, and a taken
    // day 7 sets both.
    if (todayIsSigned_) {
      if (todaySignDay_ == kSevenDays) sevenDayLastAward_ = true;
      sevenDayAward_ = true;
    }
    // The pack stays in the box before day 7; on day 7 it is removed whether or not the day is
    // taken.
    if (todaySignDay_ != kSevenDays) {
      packages->addStorageInfo(PackageIdConfig::kPinShouQiHongBao, getHongBaoRemainTime(), std::nullopt, true, true);
      if (todayIsSigned_) {
        packages->updateStorageRedPointData(false, PackageIdConfig::kPinShouQiHongBao, PackageManager::Goods, false);
        packages->updateStorageRedPointData(false, PackageIdConfig::kPinShouQiHongBao, PackageManager::Award, true);
      }
    } else {
      packages->removeStorageInfo(PackageIdConfig::kPinShouQiHongBao);
    }
  }
  // The newbie pack lasts until day 7 is taken. updateSignInfo empties the type for the red
  // calendar, so that case ends in removal too.
  if (signType_ == kNewbieSignType && !(todaySignDay_ == kSevenDays && todayIsSigned_)) {
    packages->addStorageInfo(PackageIdConfig::kNewbieSign, std::nullopt, std::nullopt, true, true);
  } else {
    packages->removeStorageInfo(PackageIdConfig::kNewbieSign);
  }
}

bool SignManager::dayTaken(int day) const { return bitTaken(redSignStatus_, day); }

std::map<int, bool> SignManager::getDidSignMap() const {
  std::map<int, bool> map;
  if (redSignOpen_) {
    // Both weeks are filled from the status bits, so a missed day shows as a gap.
    for (int day = 1; day <= 2 * kSevenDays; ++day) map[day] = dayTaken(day);
  } else if (signType_ == kNormalSignType) {
    // The normal calendar has no bits, so the days before today count as taken. On day 3,
    // unclaimed, last is 2: days 1 and 2 are true, 3 to 7 false; once claimed, day 3 is true as
    // well.
    const int last = todayIsSigned_ ? todaySignDay_ : todaySignDay_ - 1;
    for (int day = 1; day <= kSevenDays; ++day) map[day] = day <= last;
  }
  return map;
}

bool SignManager::hasSevenDayHongBaoSign() const {
  if (!isSevenDayHongBaoSign()) return false;
  const auto map = getDidSignMap();
  const auto it = map.find(todaySignDay_);
  // A day absent from the map, such as 0, counts as not yet taken.
  return it == map.end() || !it->second;
}

const std::vector<SignDayDataPtr>* SignManager::getAcitivityShowAllSignData() {
  ensureConfig();
  // The returned pointer refers to this per-thread buffer, so a caller must be done with it before
  // the next call on the same thread refills it.
  static thread_local std::vector<SignDayDataPtr> secondWeek;
  if (redSignOpen_) {
    // The second week appears from day 8 on, or already on day 7 once that day is claimed; before
    // that the result is null.
    if (todaySignDay_ > kSevenDays || (todaySignDay_ == kSevenDays && todayIsSigned_)) {
      // A table of seven rows or fewer gives an empty list here, not null.
      secondWeek.assign(red_.days.size() > kSevenDays ? red_.days.begin() + kSevenDays : red_.days.end(), red_.days.end());
      return &secondWeek;
    }
    return nullptr;
  }
  if (signType_ == kNormalSignType) return &normal_.days;
  return nullptr;
}

bool SignManager::getAcitivityShowHasSign() {
  const auto* days = getAcitivityShowAllSignData();
  return days && !days->empty() && !todayIsSigned_;
}

std::optional<std::vector<SignDayDataPtr>> SignManager::getSevenDayHongBaoSignData() {
  if (!isSevenDayHongBaoSign()) return std::nullopt;
  ensureConfig();
  const auto map = getDidSignMap();
  std::vector<SignDayDataPtr> days;
  for (int day = 1; day <= kSevenDays && day <= static_cast<int>(red_.days.size()); ++day) {
    const SignDayDataPtr& record = red_.days[static_cast<std::size_t>(day - 1)];
    // The taken bit is checked before the date, so a claimed today shows as taken. On day 3 with
    // status 1, day 1 is taken, day 2 missed, day 3 today's and the rest to come. The records are
    // shared with red_, so the statuses change there too.
    if (map.count(day) && map.at(day)) record->setStatus(SignDayData::kTaken);
    else if (day < todaySignDay_) record->setStatus(SignDayData::kMissed);
    else if (day > todaySignDay_) record->setStatus(SignDayData::kToCome);
    else record->setStatus(SignDayData::kToday);
    days.push_back(record);
  }
  return days;
}

bool SignManager::todayIsDoubleHongBaoSign() {
  if (!isSevenDayHongBaoSign()) return false;
  ensureConfig();
  // The seven-day check sets no lower bound and says nothing about the table's length, so the
  // index needs its own range check.
  if (todaySignDay_ < 1 || todaySignDay_ > static_cast<int>(red_.days.size())) return false;
  return red_.days[static_cast<std::size_t>(todaySignDay_ - 1)]->getDouble();
}

std::int64_t SignManager::getHongBaoRemainTime() const {
  if (!isSevenDayHongBaoSign()) return 0;
  const std::int64_t now = VKTime::GetCurrentTime();
  // At 10:20:30 on day 5 the sum adds 14 hours, 40 minutes and 30 seconds, which gives 01:01:00 on
  // day 6, and then two days, which gives day 8.
  const VKTime::TimeForm form = VKTime::convertTimeForm(now, true);
  // Kept as the server's rule: the sum lands one hour and one minute past the midnight ending day 7.
  return now + (24 - form.hours) * VKTime::kSecondsPerHour + (60 - form.minutes) * 60 + (60 - form.seconds) +
         (kSevenDays - todaySignDay_) * VKTime::kSecondsPerDay;
}

// ---- requests ----

SendResult SignManager::requestSignInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestSignInfo>(*this, pf::Table{{"uid", *uid}}, &SignManager::onSignInfo);
}

void SignManager::onSignInfo(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) {
    updateSignInfo(answer.getResponseTable());
  } else {
    // A failed answer leaves the state as it was, but listeners still learn the code.
    sendMsg(kSignInfoEvent, pf::Table{{"code", answer.getCode()}});
  }
}

SendResult SignManager::requestSignAward(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  // One claim at a time: the red-envelope panel takes taps on today's envelope until the answer
  // marks it taken, so a quick second tap would claim the day twice. The flag goes with the
  // answer, a send that fails, a lost connection and the change of day.
  if (claiming_) return {false, kClaiming};
  pf::Table data{{"uid", *uid}};
  // The version belongs to the calendar in use, the red one while it is open; with no calendar the
  // field is left out.
  if (const auto ver = getSignVer(signType_)) data["ver"] = *ver;
  // Set before the send, so an answer handled within that call can still clear it.
  claiming_ = true;
  SendResult sent = sendToGameServer<RequestSignAward>(*this, std::move(data), &SignManager::onSignAward);
  // A request that never left gets no answer: it must not keep the next claim back.
  if (!sent) claiming_ = false;
  return sent;
}

void SignManager::onSignAward(RequestBase& answer, const pf::Table&) {
  claiming_ = false;
  const int code = answer.getCode();
  // The pointer form of any_cast gives null instead of throwing when the answer holds no award.
  const auto* built = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
  const AwardDataPtr award = built ? *built : nullptr;
  if (code == NetCode::OK) {
    todayIsSigned_ = true;
    const int day = todaySignDay_;
    auto packages = gMgr().getPackageManager();
    if (redSignOpen_) {
      // Day 3 sets bit 2, turning status 1 into 5, so getDidSignMap shows the day as taken at
      // once. The range matches bitTaken's and keeps the shift valid.
      if (day >= 1 && day <= 63) redSignStatus_ |= std::int64_t{1} << (day - 1);
      if (isSevenDayHongBaoSign()) {
        packages->updateStorageRedPointData(false, PackageIdConfig::kPinShouQiHongBao, PackageManager::Goods, false);
        packages->updateStorageRedPointData(false, PackageIdConfig::kPinShouQiHongBao, PackageManager::Award, true);
      }
    }
    if (day == kSevenDays) packages->removeStorageInfo(PackageIdConfig::kNewbieSign);
    packages->updateStorageRedPointData(false, PackageIdConfig::kNewbieSign, PackageManager::Award, true);
  }
  const pf::Table data = award ? award->toTable() : pf::Table();
  // Failures are announced too, with their code; without an award, data is an empty table.
  sendMsg(isSevenDayHongBaoSign() ? kRedSignAwardEvent : kSignAwardEvent, pf::Table{{"data", data}, {"code", code}});
}

}  // namespace mj
