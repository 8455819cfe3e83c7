/*
 * Asks the server for the player's package conditions, the list of running offers and new
 * triggers, and stores what the answers bring. Requests go through one helper that ties their
 * handlers to the manager's lifetime. A successful answer updates the fields, the storage box or
 * the offer timers first, and the event follows, sent after failures too with the code inside.
 * Payment checks and trigger counts then read the stored conditions, while a developer switch can
 * replace real values in non-release builds.
 */
#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

using pf::TableReader;

std::int64_t ownUid() { return TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }
std::int64_t endOf(const pf::Table& entry) { return TableReader::fieldOr(entry, "endTimestamp", std::int64_t{0}); }

pf::Table answerEvent(const RequestBase& request) {
  return {{"code", request.getCode()}, {"data", request.getResponseTable()}};
}

}  // namespace

// Handlers capture the manager as a bare pointer, so the wrapper holds a weak reference to alive_
// and drops an answer that comes once the manager is gone. The request is returned so that callers
// can attach context, which the handler reads back with the answer.
std::shared_ptr<RequestBase> PackageManager::packageRequest(pf::Table fields,
                                                            std::function<void(RequestBase&)> handler,
                                                            const char* name) {
  auto request = std::make_shared<RequestBase>(
      std::move(fields),
      [alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](RequestBase& answer) {
        if (alive.lock()) handler(answer);
      },
      name);
  gSocketClient().sendGameServer(request);
  return request;
}

void PackageManager::requestGetPackageConditions() {
  print_manager("PackageManager:requestGetPackageConditions");
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) { responseGetPackageConditions(done); }, REQUEST_GET_PACKAGE_CONDITIONS);
}

// A failed request leaves the earlier conditions in place, but listeners still get the event and
// must look at its code.
void PackageManager::responseGetPackageConditions(RequestBase& request) {
  const pf::Table answer = request.getResponseTable();
  if (request.getCode() == NetCode::OK) {
    packageConditions_ = answer;
    // A field the answer leaves out takes its default again.
    totalPay_ = TableReader::fieldOr(answer, "totalPay", 0LL);
    // The number of payments falls back to 1 where the other counts fall back to 0.
    countPayTimes_ = TableReader::fieldOr(answer, "countPayTimes", 1LL);
    countPayDays_ = TableReader::fieldOr(answer, "countPayDays", 0LL);
    lastPay_ = TableReader::fieldOr(answer, "lastPay", 0.0);
    dateFirstPay_ = TableReader::fieldOr(answer, "dateFirstPay", std::int64_t{0});
    dateLastPay_ = TableReader::fieldOr(answer, "dateLastPay", std::int64_t{0});
    activedDays_ = TableReader::fieldOr(answer, "activiteDays", 0LL);
    dateLastLogout_ = TableReader::fieldOr(answer, "dateLastLogout", std::int64_t{0});
    packageBuyTimes_ = TableReader::listField(answer, "packageBuyTimes");
    const auto fudaiLevel = TableReader::fieldAs<int>(answer, "fudaiLevel");
    const auto fudaiStatus = TableReader::fieldAs<int>(answer, "fudaiStatus");
    // Level and status mean something only as a pair: the status tells which way to move from the
    // level. If either is absent, the offers already chosen stay as they are.
    if (fudaiLevel && fudaiStatus) updateFuDaiLevelInfo(*fudaiLevel, *fudaiStatus);
    const auto chestLevel = TableReader::fieldAs<int>(answer, "hongFuBoxLevel");
    const auto chestStatus = TableReader::fieldAs<int>(answer, "hongFuBoxStatus");
    if (chestLevel && chestStatus) updateHongFuBaoXiangLevelInfo(*chestLevel, *chestStatus);
  }
  sendMsg(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, BusPayload(answerEvent(request)));
}

// A timestamp of 0 stands for no known payment and never counts as today.
bool PackageManager::todayIsPayed() const { return dateLastPay_ > 0 && VKTime::IsToday(dateLastPay_); }

// True when the last payment lies outside the window of days, both ends of which belong to the
// window. With 3 to 7, a distance of 2 or 8 days gives true and 3, 5 or 7 gives false. Without any
// payment the result is false, and a missing upper end leaves the window practically open.
bool PackageManager::activeDaysIsPayed(long long lower, std::optional<long long> upper) const {
  if (dateLastPay_ <= 0) return false;
  const long long days = VKTime::getDeltaDay(VKTime::GetCurrentTime(), dateLastPay_);
  const long long top = upper.value_or(99999999);
  return !(lower <= days && days <= top);
}

// Creates the table in the shared local data if it is absent or of another type, which a const
// method can do because that data is not a member. The result is a copy, so writing to it changes
// nothing stored.
pf::Table PackageManager::testConfigTable() const {
  pf::Table& data = VKData();
  if (!data[kTestConfig].is_object()) data[kTestConfig] = pf::Table::object();
  return data[kTestConfig];
}

// With the switch on, the stored value replaces the real one completely; the real one is no
// fallback. A blank string comes back as null, which lets a tester stand in for a missing value.
pf::Table PackageManager::getTestPackageSwitchValue(const std::string& key, const pf::Table& real) const {
  // Release builds never read the developer's values.
  if (kIsRelease || !TableReader::fieldOr(VKData(), kIsUsePackageTestConfig, false)) return real;
  const pf::Table value = TableReader::field(testConfigTable(), key);
  if (value.is_string() && value.get<std::string>().empty()) return nullptr;
  return value;
}

pf::Table PackageManager::getTriggerPackageBuyTimesById(int pid) const {
  for (const pf::Table& row : TableReader::asList(packageBuyTimes_)) {
    if (TableReader::fieldOr(row, "id", 0) == pid) return row;
  }
  return nullptr;
}

// A kind the server did not list has no row and so counts 0 triggers.
int PackageManager::getPackageTriggeTimes(int pid) const {
  return TableReader::fieldOr(getTriggerPackageBuyTimesById(pid), "dayTriggeTimes", 0);
}

void PackageManager::requestCommonGetInfo() {
  print_manager("PackageManager:requestCommonGetInfo");
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) { responseCommonGetInfo(done); }, REQUEST_PACKAGE_COMMON_GET_INFO);
}

// On success the box takes over the server's list, then each listed kind gets its timer or its own
// request. On failure the box keeps its entries.
void PackageManager::responseCommonGetInfo(RequestBase& request) {
  if (request.getCode() == NetCode::OK) {
    pf::Table bucket = TableReader::listField(request.getResponseTable(), "bucket");
    const auto byEnd = [](const pf::Table& a, const pf::Table& b) { return endOf(a) < endOf(b); };
    // Every listed kind is followed up, also one the box leaves out: a listed bowl is asked
    // for even with its switch off, and once.
    pf::Table listed = bucket;
    std::stable_sort(listed.begin(), listed.end(), byEnd);
    // Has to be read before applyStorageList, which creates the box when there is none.
    const bool boxExisted = storageInfo_.is_array();
    applyStorageList(bucket);
    // Entries with equal ends keep the server's order. The sorted list becomes the box only on the
    // first answer; a box that existed before has been merged already and is not replaced.
    std::stable_sort(bucket.begin(), bucket.end(), byEnd);
    if (!boxExisted) storageInfo_ = bucket;  // the box is the list the answer brought
    for (const pf::Table& entry : listed) requestPackageInfo(entry);
  } else {
    setStorageInfo(nullptr);
  }
  sendMsg(EVENT_RESPONSE_COMMON_GET_INFO, BusPayload(answerEvent(request)));
}

// Starts the follow-up of a listed offer: a timer running to its end or, for kJuBaoPen, a request
// for its details. An entry without an end passes 0 to the timer.
void PackageManager::requestPackageInfo(const pf::Table& entry) {
  const std::int64_t end = endOf(entry);
  switch (TableReader::fieldOr(entry, "pid", 0)) {
    case PackageIdConfig::kKuangHuan: tickKuangHuanEndTimer(end); break;
    case PackageIdConfig::kXianLiang: tickXianLiangEndTimer(end); break;
    case PackageIdConfig::kJuBaoPen: requestJuBaoPenGetInfo(); break;
    case PackageIdConfig::kPoChan: tickPoChanEndTimer(end); break;
    default: break;
  }
}

void PackageManager::requestCommonTrigger(int kind, int goodsId, std::optional<int> level) {
  print_manager("PackageManager:requestCommonTrigger %d %d", kind, goodsId);
  pf::Table fields = {{"uid", ownUid()}, {"pid", kind}, {"gid", goodsId}};
  if (level) fields["level"] = *level;
  auto request = packageRequest(std::move(fields), [this](RequestBase& done) { responseCommonTrigger(done); }, REQUEST_PACKAGE_COMMON_TRIGGER);
  // The handler takes kind and goods id from this context and not from the answer, so both must be
  // attached here for the box entry to be made.
  request->context()["pid"] = kind;
  request->context()["gid"] = goodsId;
}

void PackageManager::responseCommonTrigger(RequestBase& request) {
  const int pid = TableReader::fieldOr(request.context(), "pid", 0);
  const pf::Table answer = request.getResponseTable();
  if (request.getCode() == NetCode::OK) {
    const auto end = TableReader::fieldAs<std::int64_t>(answer, "endTimestamp");
    addStorageInfo(pid, end, TableReader::fieldAs<int>(request.context(), "gid"));
    // The timer starts whether or not the box accepted the entry, as addStorageInfo reports no
    // result.
    const std::int64_t at = end.value_or(0);
    if (pid == PackageIdConfig::kPoChan) tickPoChanEndTimer(at);
    else if (pid == PackageIdConfig::kKuangHuan) tickKuangHuanEndTimer(at);
    else if (pid == PackageIdConfig::kXianLiang) tickXianLiangEndTimer(at);
  }
  pf::Table event = answerEvent(request);
  event["pid"] = pid;
  sendMsg(EVENT_RESPONSE_COMMON_GET_TRIGGER, BusPayload(std::move(event)));
}

}  // namespace mj
