/*
 * Queues usage events in memory and hands them to the resource server in batches. addEvent stamps
 * an event with player, version, channel, time and sequence number and queues it through
 * addEventTable, which also sends at once until startSendEventScheduler has run; from then on a
 * repeating check decides by elapsed time and queue length. sendEvent puts the single events into
 * one request or, for a long queue, leaves the work to sendEventCount, which sends counts per
 * group. Both empty the queue after the hand-over, whatever its result. init binds the manager
 * that gVKSTMgr returns.
 */
#include "services/models/st/STManager.h"

#include <map>
#include <tuple>

#include "services/models/st/STContext.h"
#include "services/models/st/STLabel.h"
#include "services/network/HttpClient.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/request/st/STRequests.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kSendInterval = 5;
constexpr std::int64_t kDueAfter = 15;        // seconds since the last sending
constexpr std::int64_t kSendAnyAfter = 30;    // from here a single waiting event goes out
constexpr std::size_t kDueCount = 10;         // more than this many waiting events go out at once
constexpr std::size_t kMostIndividual = 100;  // above this the aggregated form is sent
constexpr float kLocalDataSaveDelay = 1;

// A non-owning pointer, returned by reference so that the same function serves reading and
// binding.
STManager*& boundManager() {
  static STManager* manager = nullptr;
  return manager;
}

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

// The player id as the local data holds it now; none when absent.
pf::Table currentUid() { return VKData().value(kUid, pf::Table()); }

std::string currentVersion() {
  std::string ver = gAppMiddleMgr().getVersion();
  return ver.empty() ? "unkown" : ver;
}

std::int64_t currentChannel() { return gAppMiddleMgr().device_getChannelId(); }

void saveLocalData(float delay) {
  if (GameState* state = VKDataState()) state->delaySave(VKDataShared(), delay);
}

// The next sequence number: the stored one (1 when absent) plus one, modulo 10000.
int nextSequence() {
  const pf::Table& stored = VKData().value(kStnumber, pf::Table(1));
  const std::int64_t last = stored.is_number() ? stored.get<std::int64_t>() : 1;
  // A stored 9999 gives 10000 % 10000 = 0. An absent or non-numeric value counts as 1, so the
  // first number handed out is 2.
  const int next = static_cast<int>((last + 1) % 10000);
  VKData()[kStnumber] = next;
  return next;
}

// uid, ver and chn go into an entry only where they differ from the request's own.
void addDiffering(pf::Table& entry, const STEvent& event, const pf::Table& uid, const std::string& ver,
                  std::int64_t chn) {
  // An event queued before any player id was known holds uid 0; in a batch sent for player 7 its
  // entry therefore carries its own uid 0, while entries of player 7 carry none.
  if (event.uid != uid) entry["uid"] = event.uid;
  if (event.ver != ver) entry["ver"] = event.ver;
  if (event.chn != chn) entry["chn"] = event.chn;
}

// The result is false in every case, so a caller can return it directly; `message` may be null.
bool refuse(std::string* message) {
  if (message) *message = "参数错误";
  return false;
}

}  // namespace

STManager* gVKSTMgr() { return boundManager(); }
void bindSTManager(STManager* manager) { boundManager() = manager; }

STManager::STManager() = default;

STManager::~STManager() {
  // The scheduled lambda captures a raw `this`, so the timer has to go before the manager does.
  if (sendHandle_) scheduler().unschedule(*sendHandle_);
  // Another manager bound in the meantime stays bound.
  if (boundManager() == this) boundManager() = nullptr;
}

void STManager::init() {
  ManagerBase::init();
  bindSTManager(this);
  initGameState();
}

// Events still waiting are dropped without being sent.
void STManager::initGameState() { events_.clear(); }

void STManager::didUpdateConfig(const std::string&) { reloadConfig(); }

std::string STManager::changeString(const std::string& text) { return STLabel::changeString(text); }

void STManager::addEvent(std::optional<int> id, const std::optional<std::string>& label) {
  print_st("STManager:addEvent:%s    %s", id ? std::to_string(*id) : std::string("nil"), label.value_or("nil"));
  STEvent event;
  const std::int64_t gold = getSTContext().getGold().value_or(-1);
  event.seq = nextSequence();
  const pf::Table uid = currentUid();
  event.uid = uid.is_null() ? pf::Table(0) : uid;
  event.ver = currentVersion();
  event.chn = currentChannel();
  event.time = VKTime::GetCurrentTime();
  event.id = id.value_or(0);
  // With 500 gold and the label "a;b" the queued text is "500;a;b". Unknown gold is written as -1,
  // and a missing label leaves nothing after the first ";".
  event.label = std::to_string(gold) + ";" + label.value_or("");
  addEventTable(event);
  // nextSequence has changed the local data, so a delayed save is requested here.
  saveLocalData(kLocalDataSaveDelay);
}

void STManager::addEventTable(const std::optional<STEvent>& event) {
  if (!event) return;
  events_.push_back(*event);
  // Until the sender runs, every event sends the whole queue at once.
  if (!sendHandle_) sendEvent(1);
}

void STManager::startSendEventScheduler() {
  print_st("STManager:startSendEventScheduler");
  // A second start replaces the earlier timer; otherwise both would run and only the newer handle
  // could be cancelled.
  if (sendHandle_) scheduler().unschedule(*sendHandle_);
  sendHandle_ = scheduler().schedule([this](float) { checkAndSendEvent(); }, this, kSendInterval);
}

bool STManager::isSendSchedulerRunning() const { return sendHandle_ && scheduler().isScheduled(*sendHandle_); }

void STManager::checkAndSendEvent() {
  const std::int64_t elapsed = VKTime::GetCurrentTime() - oldSendTime_;
  const bool dueByTime = elapsed >= kDueAfter;
  const bool dueByCount = events_.size() > kDueCount;
  if (!dueByTime && !dueByCount) return;
  // Examples: after 10 seconds 11 waiting events are due by count and go out; after 20 seconds at
  // least 5 must be waiting, so 4 stay queued; from 30 seconds on a single event is enough.
  sendEvent(dueByTime && elapsed < kSendAnyAfter ? 5 : 1);
}

void STManager::sendEvent(std::optional<int> minimum) {
  // An absent or negative minimum counts as 1. A minimum of 0 would pass the size test with an
  // empty queue, hence the separate empty check.
  const std::size_t least = !minimum || *minimum < 0 ? 1 : static_cast<std::size_t>(*minimum);
  if (events_.size() < least || events_.empty()) return;
  // Exactly 100 events still go out singly; from 101 on only counts and times are sent, without
  // labels and sequence numbers.
  if (events_.size() > kMostIndividual) {
    sendEventCount();
    return;
  }
  const pf::Table uid = currentUid();
  const std::string ver = currentVersion();
  const std::int64_t chn = currentChannel();
  pf::Table entries = pf::Table::array();
  for (const STEvent& event : events_) {
    pf::Table entry = {{"id", event.id}, {"time", event.time}, {"label", event.label}, {"seq", event.seq}};
    addDiffering(entry, event, uid, ver, chn);
    entries.push_back(std::move(entry));
  }
  requestEvent(uid, ver, chn, std::move(entries), gAppMiddleMgr().device_getUDID());
  // Sent or not, the batch leaves the queue: events are never sent twice.
  events_.clear();
}

void STManager::sendEventCount() {
  if (events_.empty()) return;
  struct Group {
    const STEvent* first = nullptr;
    int count = 0;
    std::int64_t beginTime = 0;
    std::int64_t endTime = 0;
  };
  std::map<std::tuple<std::string, std::string, std::int64_t, int>, Group> groups;
  for (const STEvent& event : events_) {
    // Events share a group only if uid, version, channel and id all match; the uid is a table, so
    // its dumped text serves in the key. Three such events at times 10, 12 and 19 become count 3,
    // beginTime 10, endTime 19.
    Group& group = groups[{event.uid.dump(), event.ver, event.chn, event.id}];
    if (!group.first) {
      // Points into events_, so the queue must not change until the entries below are built.
      group.first = &event;
      group.beginTime = event.time;
    }
    ++group.count;
    // The last event in queue order sets the end; times are not compared.
    group.endTime = event.time;
  }
  const pf::Table uid = currentUid();
  const std::string ver = currentVersion();
  const std::int64_t chn = currentChannel();
  pf::Table entries = pf::Table::array();
  for (const auto& [key, group] : groups) {
    pf::Table entry = {{"id", group.first->id},
                       {"count", group.count},
                       {"beginTime", group.beginTime},
                       {"endTime", group.endTime}};
    addDiffering(entry, *group.first, uid, ver, chn);
    entries.push_back(std::move(entry));
  }
  requestEventCount(uid, ver, chn, std::move(entries));
  events_.clear();
}

template <class R>
bool STManager::sendResourceServer(pf::Table data, void (STManager::*response)(RequestBase&), std::string* message) {
  // The weak pointer expires together with alive_ when the manager is destroyed. The callback
  // tests it before touching `this`, so a late answer is dropped instead of reaching a dead
  // object.
  std::weak_ptr<bool> alive = alive_;
  auto request = std::make_shared<R>(std::move(data), [this, alive, response](RequestBase& answered) {
    if (!alive.expired()) (this->*response)(answered);
  });
  const SendResult sent = gHttpClient().sendResourceServer(request);
  // Written only on failure; after a success the caller's text stays as it was.
  if (!sent && message) *message = sent.message;
  return sent.ok;
}

bool STManager::requestEvent(const pf::Table& uid, const std::string& ver, std::int64_t chn, pf::Table events,
                             const std::string& udid, std::string* message) {
  print_st("----> STManager:requestEvent");
  if (uid.is_null()) return refuse(message);
  // Set before the hand-over, so an attempt that fails also restarts the waiting time used by
  // checkAndSendEvent. A refusal for a missing uid returns earlier and leaves it unchanged.
  oldSendTime_ = VKTime::GetCurrentTime();
  pf::Table data = {{"uid", uid}, {"ver", ver}, {"chn", chn}, {"events", std::move(events)}, {"uuid", udid}};
  return sendResourceServer<RequestEvent>(std::move(data), &STManager::responseEvent, message);
}

bool STManager::requestEventCount(const pf::Table& uid, const std::string& ver, std::int64_t chn,
                                  pf::Table events, std::string* message) {
  print_st("----> STManager:requestEventCount");
  if (uid.is_null()) return refuse(message);
  pf::Table data = {{"uid", uid}, {"ver", ver}, {"chn", chn}, {"events", std::move(events)}};
  return sendResourceServer<RequestEventCount>(std::move(data), &STManager::responseEventCount, message);
}

// Nothing of the answer is used: a lost batch is not sent again.
void STManager::responseEvent(RequestBase&) { print_st("<---- STManager:responseEvent"); }

void STManager::responseEventCount(RequestBase&) { print_st("<---- STManager:responseEventCount"); }

}  // namespace mj
