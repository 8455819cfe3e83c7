/*
 * Holds the strip's waiting texts in three queues and hands them out one by one through
 * getMessage, system texts before client texts before general ones. Texts come in through addTo,
 * which rewrites their tags and announces them; the client's own boasts first pass
 * getMarqueeRealData, which checks a template's conditions and fills it. Two timers share the
 * queues: the poll timer asks the server while nothing waits and switches itself off otherwise,
 * and the expiry timer drops client texts nobody fetched. An empty getMessage is what sets polling
 * going again, so the strip has to keep calling it.
 */
#include "services/models/marquee/MarqueeManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/MarqueeRealConfig.h"
#include "services/network/NetCode.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/network/request/message/MessageRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr const char* kBadParameters = "参数错误";
constexpr const char* kDefaultHallName = "联机场";

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

// A value offered to a range condition, as a number; text counts when it is a number's text.
std::optional<double> asNumber(const pf::Table& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" gives 12, while "12a", " 12" and the empty text give
  // none.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// Whole numbers without a fraction, others in their shortest form.
std::string decimalText(const pf::Table& value) {
  // Integers are printed directly, since a detour through double would lose digits above 2^53.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  const double number = value.get<double>();
  char text[32];
  // A double of 3.0 gives "3" and 2.5 gives "2.5". From 1e15 on the %.10g form takes over, so 1e15
  // itself becomes "1e+15"; the limit also keeps the result within the 32-byte buffer.
  if (std::floor(number) == number && std::fabs(number) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", number);
  } else {
    std::snprintf(text, sizeof text, "%.10g", number);
  }
  return text;
}

// Texts are escaped because a nickname is placed inside a rich-label template, where its own "<"
// would otherwise be read as a tag. Lists, records and null fall through to their JSON form.
std::string fillText(const pf::Table& value) {
  if (value.is_string()) return escapeMarkupText(value.get<std::string>());
  if (value.is_number()) return decimalText(value);
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

// The search resumes behind the inserted text, so a value that contains its own placeholder is not
// expanded again and the loop ends. An empty `from` would match at every position, hence the early
// return.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Both bounds are inclusive and the upper one is optional: [5, 10] accepts 5 and 10 but not 11,
// and [5] accepts everything from 5 up. A missing or non-numeric value fails, as do bounds without
// a numeric first entry; no ranges at all means no condition.
bool rangesHold(const pf::Table& ranges, const pf::Table& values) {
  if (!ranges.is_object()) return true;
  for (const auto& [key, bounds] : ranges.items()) {
    const std::optional<double> offered = asNumber(pf::TableReader::field(values, key));
    if (!offered || !bounds.is_array() || bounds.empty() || !bounds[0].is_number()) return false;
    if (*offered < bounds[0].get<double>()) return false;
    if (bounds.size() > 1 && bounds[1].is_number() && *offered > bounds[1].get<double>()) return false;
  }
  return true;
}

// Each listed key needs a value equal to one of its allowed entries. A null value never matches,
// not even a null entry, and an allowed set that is not a list fails the condition.
bool listsHold(const pf::Table& lists, const pf::Table& values) {
  if (!lists.is_object()) return true;
  for (const auto& [key, allowed] : lists.items()) {
    const pf::Table& offered = pf::TableReader::field(values, key);
    bool found = false;
    if (allowed.is_array()) {
      for (const pf::Table& one : allowed) found = found || (!offered.is_null() && one == offered);
    }
    if (!found) return false;
  }
  return true;
}

// Values are compared as they are, without the text-to-number step that rangesHold applies.
bool valuesHold(const pf::Table& required, const pf::Table& values) {
  if (!required.is_object()) return true;
  for (const auto& [key, value] : required.items()) {
    if (pf::TableReader::field(values, key) != value) return false;
  }
  return true;
}

std::string ownNickname() { return pf::TableReader::fieldOr(VKData(), kNickname, std::string()); }

}  // namespace

// Both timer callbacks capture `this`, so they must be unscheduled before the object goes away.
MarqueeManager::~MarqueeManager() {
  stopPolling();
  stopExpiry();
}

void MarqueeManager::init() {
  ManagerBase::init();
  startPolling();
}

void MarqueeManager::clear() {
  stopPolling();
  stopExpiry();
  ManagerBase::clear();
}

void MarqueeManager::initPublishListener() {
  // Dropping the earlier listener first keeps a repeated call from queueing each push twice.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishMarqueeInfo>([this](PublishBase& push) {
    // The pointer form of any_cast gives null instead of throwing when the push carries no table
    // model; the raw response table is used then.
    const auto* model = std::any_cast<pf::Table>(&push.getResponseModel());
    onPublishMarqueeInfo(model ? *model : push.getResponseTable());
  }));
}

// ---- queues ----

void MarqueeManager::addTo(Queue queue, const pf::Table& texts) {
  // Stays null when the argument is neither a text nor a list; the event goes out even so.
  pf::Table announced;
  if (texts.is_string()) {
    queueText(queue, texts.get<std::string>());
    announced = queueOf(queue).back();
  } else if (texts.is_array()) {
    announced = pf::Table::array();
    for (const pf::Table& entry : texts) {
      const pf::Table& text = entry.is_object() ? pf::TableReader::field(entry, "content") : entry;
      // Skipped entries are missing from the announced list too, so it can be shorter than the
      // argument.
      if (!text.is_string()) continue;
      queueText(queue, text.get<std::string>());
      // Read back from the queue because queueText stores the rewritten text, and listeners are to
      // get that form.
      announced.push_back(queueOf(queue).back());
    }
  }
  sendMsg(kSetMarqueeInfoEvent, pf::Table{{"data", announced}});
}

void MarqueeManager::addInfo(const pf::Table& texts) { addTo(Queue::General, texts); }

void MarqueeManager::addSysInfo(const pf::Table& texts) { addTo(Queue::System, texts); }

void MarqueeManager::addClientInfo(const pf::Table& texts) {
  addTo(Queue::Client, texts);
  // A running timer is left alone: restarting it with each new text would push the next lapse back
  // by a full minute every time.
  if (!handleClientMarquee_) startExpiry();
}

int MarqueeManager::getMessageCount() const {
  return static_cast<int>(systemQueue_.size() + clientQueue_.size() + generalQueue_.size());
}

std::optional<std::string> MarqueeManager::getMessage() {
  for (Queue queue : {Queue::System, Queue::Client, Queue::General}) {
    auto& texts = queueOf(queue);
    if (texts.empty()) continue;
    // The timer stays off until the next addClientInfo, so client texts still queued do not lapse
    // in the meantime.
    if (queue == Queue::Client) stopExpiry();
    std::string text = std::move(texts.front());
    texts.pop_front();
    return text;
  }
  // Polling is off here if pollTick found texts waiting. A timer that still runs keeps its
  // progress, because a restart would begin a new 180 s.
  if (!handleMarquee_) startPolling();
  return std::nullopt;
}

// Only the markup's own tags change: "<div" or "</div" ending the tag name there. The same letters
// in a text (a nickname, "individual") and tags already of the run kind stay as they are.
std::string MarqueeManager::toRunMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] != '<') continue;
    // Index of the tag name, past the slash of a closing tag. It is at most text.size(), which
    // compare accepts, so a "<" at the very end simply does not match.
    const std::size_t name = i + 1 + (i + 1 < text.size() && text[i + 1] == '/' ? 1 : 0);
    if (text.compare(name, 3, "div") != 0) continue;
    const std::size_t after = name + 3;
    const char next = after < text.size() ? text[after] : '>';
    // The "1" of "<div1" counts as part of a longer name, so rewriting a text twice changes
    // nothing more.
    if (std::isalnum(static_cast<unsigned char>(next)) || next == '_') continue;
    // The "<" is already in `out`; this adds the rest of the name and the "1", so "</div>" becomes
    // "</div1>". `i` then stands on the "v" and the loop goes on behind the name.
    out.append(text, i + 1, after - i - 1).append("1");
    i = after - 1;
  }
  return out;
}

void MarqueeManager::queueText(Queue queue, const std::string& text) { queueOf(queue).push_back(toRunMarkup(text)); }

std::deque<std::string>& MarqueeManager::queueOf(Queue queue) {
  switch (queue) {
    case Queue::System: return systemQueue_;
    case Queue::Client: return clientQueue_;
    case Queue::General: return generalQueue_;
  }
  return generalQueue_;
}

// ---- timers ----

void MarqueeManager::startPolling() {
  // Without this an earlier timer would lose its handle and could no longer be unscheduled.
  stopPolling();
  handleMarquee_ = scheduler().schedule([this](float) { pollTick(); }, this, kPollInterval);
}

void MarqueeManager::stopPolling() {
  if (handleMarquee_) scheduler().unschedule(*handleMarquee_);
  // The empty handle also serves as the "not running" mark that getMessage checks.
  handleMarquee_.reset();
}

void MarqueeManager::startExpiry() {
  stopExpiry();
  handleClientMarquee_ = scheduler().schedule([this](float) { expiryTick(); }, this, kClientExpiryInterval);
}

void MarqueeManager::stopExpiry() {
  if (handleClientMarquee_) scheduler().unschedule(*handleClientMarquee_);
  handleClientMarquee_.reset();
}

// Texts still waiting: nothing to fetch until the strip has shown them all.
void MarqueeManager::pollTick() {
  if (getMessageCount() > 0) {
    stopPolling();
  } else {
    getMarqueeInfo();
  }
}

// One text lapses per tick, however long it waited.
void MarqueeManager::expiryTick() {
  // The timer ends one tick after the last text: two texts lapse at 60 s and 120 s, and the tick
  // at 180 s stops it.
  if (clientQueue_.empty()) {
    stopExpiry();
  } else {
    clientQueue_.pop_front();
  }
}

// ---- templates ----

void MarqueeManager::initConfig() {
  std::map<int, pf::Table> dict;
  for (const pf::Table& row : MarqueeRealConfig().get().rows()) {
    if (!row.contains("id")) continue;
    pf::Table copy = row;
    // getMarqueeRealData overwrites `format` with filled text, so the untouched template is kept
    // under a second key. With a duplicate id the later row wins.
    copy["tplFormat"] = row.value("format", "");
    dict[row["id"].get<int>()] = std::move(copy);
  }
  marqueeRealConfigDict_ = std::move(dict);
}

void MarqueeManager::reloadConfig() {
  MarqueeRealConfig().reload();
  initConfig();
}

const std::map<int, pf::Table>& MarqueeManager::getMarqueeRealConfigDict() {
  if (!marqueeRealConfigDict_) initConfig();
  return *marqueeRealConfigDict_;
}

std::optional<pf::Table> MarqueeManager::getMarqueeRealData(int id, const pf::Table& values) {
  // Called for its effect: it builds the rows if needed, so the optional holds a value below.
  getMarqueeRealConfigDict();
  const auto found = marqueeRealConfigDict_->find(id);
  if (found == marqueeRealConfigDict_->end()) {
    print_manager("ERROR not found marquee config");
    return std::nullopt;
  }
  // A reference into the kept rows, so the filled text stays in `format` until the next fill; the
  // caller gets a copy of the row.
  pf::Table& row = found->second;
  if (!rangesHold(row.value("ranges", pf::Table()), values) || !listsHold(row.value("lists", pf::Table()), values) ||
      !valuesHold(row.value("values", pf::Table()), values)) {
    return std::nullopt;
  }
  std::string text = row.value("tplFormat", "");
  if (values.is_object()) {
    // With `wan` = 12.0, for example, "#wan#" in the template becomes "12". Placeholders without a
    // value stay as they are.
    for (const auto& [key, value] : values.items()) replaceAll(text, "#" + key + "#", fillText(value));
  }
  row["format"] = text;
  return row;
}

void MarqueeManager::addTemplate(int id, pf::Table values) {
  if (auto row = getMarqueeRealData(id, values)) addClientInfo((*row)["format"]);
}

void MarqueeManager::addBuyGoodsItemInfo(const std::shared_ptr<const GoodsData>& goods) {
  if (!goods) return;
  // Goods without an item still go through, with an empty name and zeros, and the template's
  // conditions decide on those values.
  const ItemDataPtr item = goods->getItemConfig();
  addTemplate(3, {{"nickname", ownNickname()},
                  {"itemName", item ? item->getName() : std::string()},
                  {"quality", item ? item->getQuality() : 0},
                  {"itemType", item ? item->getType() : 0}});
}

void MarqueeManager::addMergeItemInfo(const std::shared_ptr<const ItemData>& item) {
  if (!item) return;
  addTemplate(4, {{"nickname", ownNickname()}, {"itemName", item->getName()}, {"quality", item->getQuality()}});
}

void MarqueeManager::addRechargeGoldInfo(const std::shared_ptr<const GoodsData>& goods) {
  if (!goods) return;
  addTemplate(5, {{"nickname", ownNickname()},
                  {"goodsName", goods->getName()},
                  {"rmb", goods->getRmb()},
                  {"itemId", goods->getItemId()}});
}

void MarqueeManager::addXingYunPackageRewardInfo(double wan) {
  addTemplate(9, {{"nickname", ownNickname()}, {"wan", wan}});
}

void MarqueeManager::addMarqueeWithSettleData(const std::string& hallName,
                                              const std::vector<std::optional<SettleRow>>& rows) {
  const std::string hall = hallName.empty() ? kDefaultHallName : hallName;
  for (const std::optional<SettleRow>& row : rows) {
    if (!row) continue;
    // At most one pattern text per row: the first name that template 1 accepts is queued and the
    // rest are passed over. An empty name ends the list.
    for (const std::string& pointName : row->pointNames) {
      if (pointName.empty()) break;
      if (auto filled = getMarqueeRealData(1, {{"nickname", row->nickname}, {"pointName", pointName}})) {
        addClientInfo((*filled)["format"]);
        break;
      }
    }
    // These three templates are judged independently of the pattern, so one row can add up to four
    // texts.
    addTemplate(2, {{"nickname", row->nickname}, {"point", row->allPoint}});
    addTemplate(6, {{"nickname", row->nickname}, {"hallName", hall}, {"gold", row->deltaGold}});
    addTemplate(7, {{"nickname", row->nickname}, {"hallName", hall}, {"winCount", row->winCount}});
  }
}

// ---- server texts ----

void MarqueeManager::getMarqueeInfo() {
  // A stored id of 0 counts as no player, and requestMarqueeInfo then sends nothing.
  const std::int64_t uid = pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0});
  requestMarqueeInfo(uid != 0 ? std::optional<std::int64_t>(uid) : std::nullopt);
}

SendResult MarqueeManager::requestMarqueeInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestMarqueeInfo>(*this, pf::Table{{"uid", *uid}}, &MarqueeManager::responseMarqueeInfo);
}

void MarqueeManager::responseMarqueeInfo(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // The request keeps the answer's `contents` as its model.
  const pf::Table data = answer.getResponseTable();
  // Texts are queued before the event, so its listeners already find them. A failed answer queues
  // nothing but is still reported with its code.
  if (code == NetCode::OK) addInfo(data);
  sendMsg(kResponseMarqueeInfoEvent, pf::Table{{"data", data}, {"code", code}});
}

void MarqueeManager::updateMarqueeInfo(const pf::Table& contents) {
  addInfo(contents);
  sendMsg(kResponseMarqueeInfoEvent, pf::Table{{"code", NetCode::OK}});
}

void MarqueeManager::onPublishMarqueeInfo(const pf::Table& data) {
  const pf::Table& list = data.is_object() ? pf::TableReader::field(data, "list") : data;
  if (list.is_array()) {
    for (const pf::Table& entry : list) {
      const pf::Table& content = pf::TableReader::field(entry, "content");
      const long long times = pf::TableReader::fieldOr(entry, "times", 0LL);
      // An entry with `times` 3 is queued and announced three times in a row; one without `times`
      // counts as 0 and is left out.
      for (long long i = 0; i < times && content.is_string(); ++i) addSysInfo(content);
    }
  }
  sendMsg(kDidGetSysMarqueeInfoEvent, pf::Table{{"data", list}});
}

}  // namespace mj
