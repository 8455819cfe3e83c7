/*
 * Sends the activity pages' requests to the game server and keeps the newbie gift's state from the
 * answers. A request method refuses a missing uid, then passes sendToGameServer a handler, which
 * updates the held state where needed and sends the page a message with data and code, on failure
 * too. The newbie gift rests on a status list whose last row is taken as the current day, a day
 * configuration with a version, and a show flag in the local data. getNewbieGiftConfig merges the
 * first two, while isShowNewbiePackage reads all three. The special-offer list is built here as
 * well, from configuration and pay state.
 */
#include "services/models/activity/ActivityManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/ActivityClientConfigs.h"
#include "services/models/activity/NewbieGiftData.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/package/PackageData.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/activity/ActivityRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

// The requests of the activity centre's pages and the newbie gift's state.
namespace mj {

namespace {

std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

// The flag is kept per account: uid 42 gives the prefix followed by "42". With no stored uid the
// bare prefix is the key.
std::string newbieKey() {
  const auto uid = storedUid();
  return std::string(kIsNeedNewbiePackage) + (uid ? std::to_string(*uid) : "");
}

// The newbie flag counts as set with any stored value but false or nothing: the developer's key
// editor writes it as text.
bool newbieFlagSet() {
  const pf::Table& flag = pf::TableReader::field(VKData(), newbieKey());
  return !flag.is_null() && flag != false;
}

pf::Table awardOf(const RequestBase& answer) {
  // The pointer form of any_cast gives null instead of throwing when the answer holds another
  // model, so an answer without an award comes out as a null table.
  const auto* built = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
  return built && *built ? (*built)->toTable() : pf::Table();
}

}  // namespace

// ---- questionnaire, redeem code, activity award ----

SendResult ActivityManager::requestCommitAnswers(std::optional<std::int64_t> uid, const pf::Table& answers, int no) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestCommitAnswers>(*this, pf::Table{{"uid", *uid}, {"answers", answers}, {"no", no}},
                                                &ActivityManager::onCommitAnswers);
}

void ActivityManager::onCommitAnswers(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // An answer sheet the server already has counts as done too. The stored flag is what makes
  // getQAActivityData drop the questionnaire's tab.
  if (code == NetCode::OK || code == NetCode::USR::QUESTION_ALREAY_SUBMIT) {
    VKData()[kCommitedAnswer] = true;
    saveVKDataLater();
  }
  sendMsg("responseCommitAnswers", pf::Table{{"data", awardOf(answer)}, {"code", code}});
}

SendResult ActivityManager::requestExchangeCode(std::optional<std::int64_t> uid, const std::string& code) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestExchangeCode>(*this, pf::Table{{"uid", *uid}, {"code", code}},
                                               &ActivityManager::onExchangeCode);
}

void ActivityManager::onExchangeCode(RequestBase& answer, const pf::Table&) {
  sendMsg("responseExchangeCode", pf::Table{{"data", awardOf(answer)}, {"code", answer.getCode()}});
}

SendResult ActivityManager::requestGetActivityAward(std::optional<std::int64_t> uid, int aid, const pf::Table& items) {
  if (!uid) return {false, kBadParameters};
  // Null items are sent as an empty list, so the request's "items" is not null even when the page
  // offers no choice.
  return sendToGameServer<RequestGetActivityAward>(
      *this, pf::Table{{"uid", *uid}, {"aid", aid}, {"items", items.is_null() ? pf::Table::array() : items}},
      &ActivityManager::onActivityAward);
}

void ActivityManager::onActivityAward(RequestBase& answer, const pf::Table& sent) {
  // The award is what the server answered; the items the page sent only name the choice.
  pf::Table award = awardOf(answer);
  // A failed answer may carry no award. It becomes an empty object so that "aid" can still be
  // written and the page learns which activity the code belongs to.
  if (!award.is_object()) award = pf::Table::object();
  award["aid"] = pf::TableReader::field(sent, "aid");
  if (auto st = gMgr().getSTManager()) st->stLEActivityInvolvedResult(pf::TableReader::field(sent, "aid"), answer.getCode());
  sendMsg("responseGetActivityAward", pf::Table{{"data", award}, {"code", answer.getCode()}});
}

std::optional<pf::Table> ActivityManager::getExchangeCodeDesc() {
  const pf::Table value = gMgr().getOnlineParamManager()->getNormalValue(kConfigActivityDHZXId);
  // The online value may be a number or text. Text goes through atoll, so "12" gives 12 and text
  // without leading digits gives 0; the result is then looked up like any other id.
  long long id = 0;
  if (value.is_number()) id = value.get<long long>();
  else if (value.is_string()) id = std::atoll(value.get<std::string>().c_str());
  const pf::Table* row = ExchangeCodeConfig().get().find(id);
  return row ? std::optional<pf::Table>(*row) : std::nullopt;
}

void ActivityManager::clearOldLocalData() {
  // Undoes the mark set by onCommitAnswers, so the questionnaire's tab may show again.
  VKData()[kCommitedAnswer] = false;
  saveVKDataLater();
}

// ---- newbie gift ----

SendResult ActivityManager::requestNewbieGiftInfo(std::optional<std::int64_t> uid) {
  if (!uid) return {false, kBadParameters};
  print_manager("ActivityManager:requestNewbieGiftInfo %lld", static_cast<long long>(*uid));
  return sendToGameServer<RequestNewbieGiftInfo>(*this, pf::Table{{"uid", *uid}, {"ver", newbieConfigVer_}},
                                                 &ActivityManager::onNewbieGiftInfo);
}

void ActivityManager::onNewbieGiftInfo(RequestBase& answer, const pf::Table&) {
  responseNewbieGiftInfo(answer.getCode(), answer.getResponseTable());
}

// Takes over the server's status list and, if newer, its day configuration, then brings the stored
// show flag into line. With any code but OK the held state stays as it was and just the message
// goes out.
void ActivityManager::responseNewbieGiftInfo(int code, const pf::Table& answer) {
  if (code == NetCode::OK) {
    ensureConfig();
    newbieGiftStatus_ = pf::TableReader::asList(pf::TableReader::field(answer, "status"));
    if (!newbieGiftStatus_.is_array()) newbieGiftStatus_ = pf::Table::array();
    const pf::Table& newConfig = pf::TableReader::field(answer, "newConfig");
    // An answer without newConfig reads as version 0 and so does not replace a configuration of
    // version 0 or higher. With version 3 held, 4 replaces the list and 3 leaves it alone.
    const int ver = pf::TableReader::fieldOr(newConfig, "ver", 0);
    if (newbieConfigVer_ < ver) {
      newbieConfigVer_ = ver;
      hasNewNewbieConfigVer_ = true;
      newbieGiftConfig_ = pf::TableReader::asList(pf::TableReader::field(newConfig, "list"));
    }
    bool show = true;
    if (!newbieGiftStatus_.empty()) {
      const pf::Table& last = newbieGiftStatus_.back();
      // The gift is hidden once the last configured day is overdue: with seven days, a last row of
      // index 7 and kOverdue gives false. An empty status list keeps it shown. newbieDays must be
      // read after the configuration was replaced above, or the old day count would decide.
      show = !(pf::TableReader::fieldOr(last, "index", 0) == newbieDays() &&
               pf::TableReader::fieldOr(last, "status", -1) == kOverdue);
    }
    // Written only when the flag changes, which spares a save on each answer.
    if (newbieFlagSet() != show) setNewbiePackageIsShow(show);
  }
  sendMsg("responseNewbieGiftInfo", pf::Table{{"data", answer}, {"code", code}});
}

SendResult ActivityManager::requestGetNewbieGift(std::optional<std::int64_t> uid, int index) {
  if (!uid) return {false, kBadParameters};
  return sendToGameServer<RequestGetNewbieGift>(
      *this, pf::Table{{"uid", *uid}, {"index", index}, {"ver", newbieConfigVer_}}, &ActivityManager::onGetNewbieGift);
}

void ActivityManager::onGetNewbieGift(RequestBase& answer, const pf::Table&) {
  const pf::Table data = answer.getResponseTable();
  // The day is marked before the message goes out, so a page that reads the state on receiving it
  // finds the day claimed.
  if (answer.getCode() == NetCode::OK) updateStatusOfTheDay(pf::TableReader::fieldOr(data, "index", 0), kHaveToReceive);
  sendMsg("responseGetNewbieGift", pf::Table{{"data", data}, {"code", answer.getCode()}});
}

int ActivityManager::newbieDays() {
  ensureConfig();
  return newbieGiftConfig_.is_array() ? static_cast<int>(newbieGiftConfig_.size()) : 0;
}

void ActivityManager::setNewbiePackageIsShow(bool show) {
  VKData()[newbieKey()] = show;
  saveVKDataLater();
}

// A getter with a side effect: when the last configured day is claimed or overdue, it also stores
// the flag as false. The online switch is asked first, so a closed switch leaves the flag
// untouched.
bool ActivityManager::isShowNewbiePackage() {
  if (!gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigActivityOpenXSDLB)) return false;
  if (!newbieFlagSet()) return false;
  if (newbieGiftStatus_.is_array() && !newbieGiftStatus_.empty()) {
    const pf::Table& last = newbieGiftStatus_.back();
    const int status = pf::TableReader::fieldOr(last, "status", -1);
    if (pf::TableReader::fieldOr(last, "index", 0) == newbieDays() && (status == kOverdue || status == kHaveToReceive)) {
      setNewbiePackageIsShow(false);
      return false;
    }
  }
  return true;
}

// Copies each day's status into the held configuration itself and returns a reference to that
// member, not a copy. It is repeated on each call because a newer configuration arrives without
// these statuses.
const pf::Table& ActivityManager::getNewbieGiftConfig() {
  const int days = newbieDays();
  for (const pf::Table& row : pf::TableReader::asList(newbieGiftStatus_)) {
    const int index = pf::TableReader::fieldOr(row, "index", 0);
    // Status indexes count from 1 and rows from 0, so index 3 lands in row 2. Index 0, or 8 with
    // seven days, is skipped and cannot reach outside the list.
    if (index >= 1 && index <= days) newbieGiftConfig_[static_cast<std::size_t>(index - 1)]["status"] = row["status"];
  }
  return newbieGiftConfig_;
}

std::vector<std::shared_ptr<NewbieGiftData>> ActivityManager::getNewbiePackageData() {
  std::vector<std::shared_ptr<NewbieGiftData>> days;
  for (const pf::Table& row : pf::TableReader::asList(getNewbieGiftConfig())) {
    if (auto day = NewbieGiftData::create(row)) days.push_back(day);
  }
  return days;
}

// Changes the row with this index, or appends one if there is none. An appended row becomes the
// last and thereby the current day for getNewbieCurrentDay and the tab.
void ActivityManager::updateStatusOfTheDay(int index, int status) {
  if (!newbieGiftStatus_.is_array()) newbieGiftStatus_ = pf::Table::array();
  for (pf::Table& row : newbieGiftStatus_) {
    if (pf::TableReader::fieldOr(row, "index", 0) == index) {
      row["status"] = status;
      return;
    }
  }
  newbieGiftStatus_.push_back({{"index", index}, {"status", status}});
}

// Gives 0 while no status is held; real days count from 1.
int ActivityManager::getNewbieCurrentDay() const {
  if (!newbieGiftStatus_.is_array() || newbieGiftStatus_.empty()) return 0;
  return pf::TableReader::fieldOr(newbieGiftStatus_.back(), "index", 0);
}

int ActivityManager::countStatus(int status) const {
  int count = 0;
  for (const pf::Table& row : pf::TableReader::asList(newbieGiftStatus_)) {
    // A row without a status reads as -1, so it is counted only when -1 is asked for.
    if (pf::TableReader::fieldOr(row, "status", -1) == status) ++count;
  }
  return count;
}

// ---- special-offer goods ----

std::vector<std::shared_ptr<PackageData>> ActivityManager::getSpecialOfferGiftData() {
  auto goods = gMgr().getGoodsManager();
  struct Gift {
    pf::Table row;
    bool unbought;
    double rmb;
  };
  std::vector<Gift> gifts;
  for (const pf::Table& offer : getSpecialOfferGiftConfig()) {
    const int id = pf::TableReader::fieldOr(offer, "id", 0);
    for (const pf::Table& goodsRow : goods->getGoodsConfig()) {
      // An offer is dropped unless its id is in the goods configuration and the goods manager also
      // knows the goods.
      if (pf::TableReader::fieldOr(goodsRow, "id", 0) != id || !goods->getGoodsWithId(id)) continue;
      pf::Table row = goodsRow;
      // The offer's columns go on top of the goods' columns, so a key in both takes the offer's
      // value. The sort price below still comes from the goods row.
      for (const auto& [key, value] : offer.items()) row[key] = value;
      gifts.push_back({row, unboughtGift(id), pf::TableReader::fieldOr(goodsRow, "rmb", 0.0)});
    }
  }
  // Unbought gifts come first, then the cheaper ones: bought at 6, unbought at 30 and unbought at
  // 12 end up as 12, 30, 6. Equal gifts keep their configuration order.
  std::stable_sort(gifts.begin(), gifts.end(), [](const Gift& a, const Gift& b) {
    if (a.unbought != b.unbought) return a.unbought;
    return a.rmb < b.rmb;
  });
  std::vector<std::shared_ptr<PackageData>> records;
  for (const Gift& gift : gifts) {
    if (auto record = PackageData::create(gift.row)) records.push_back(record);
  }
  return records;
}

}  // namespace mj
