/*
 * Builds the store's rows, tabs and sub-tabs from three config tables and answers lookups from
 * those lists. The list getters build on first use, guarded by built_; tab and sub-tab queries
 * then filter the rows, sort them by seq and turn them into catalogue goods, which are kept per id
 * until reloadConfig. A purchase goes out as a request whose callback announces the result as an
 * event, whether or not it succeeded. The unread flag is separate state with its own event.
 */
#include "services/models/store/StoreManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/StoreTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/store/StoreRequests.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {
namespace {

const StoreManager::GoodsArr& noGoods() {
  static const StoreManager::GoodsArr empty;
  return empty;
}

// Release builds do not read the stored switch at all. In other builds a stored value other than
// null or false turns it on.
bool showAllGoods() {
  if constexpr (kIsRelease) return false;
  const pf::Table value = getValue(StoreManager::kTestShowAllGoodsKey);
  return !value.is_null() && value != pf::Table(false);
}

}  // namespace

void StoreManager::initConfig() {
  // Read once per build, so a later change of the online value reaches the tabs only at the next
  // initConfig.
  const bool review = gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigShenHeOpen);
  storeDataArr_.clear();
  for (const pf::Table& row : StoreConfig().get().rows()) storeDataArr_.push_back(ModelBase::create<StoreData>(row));

  // Sorts a copy, leaving the config's own rows alone. Equal seq values keep their table order,
  // and a row without seq counts as 0: seqs 2, none, 1 come out as none, 1, 2.
  std::vector<pf::Table> tabRows = StoreTabConfig().get().rows();
  std::stable_sort(tabRows.begin(), tabRows.end(), [](const pf::Table& a, const pf::Table& b) {
    return a.value("seq", 0) < b.value("seq", 0);
  });
  tabDataArr_.clear();
  for (const pf::Table& row : tabRows) {
    auto tab = ModelBase::create<StoreTabData>(row);
    const int tid = tab->getTId();
    if (!showAllGoods()) {
      // Skipping a tab hides it from the tab list only; its store rows stay, so its goods can
      // still be looked up by tab id.
      if (!review && (tid == StoreTabId::kBean || tid == StoreTabId::kPackage)) continue;
      if (review && tid == StoreTabId::kHot) continue;
    }
    tabDataArr_.push_back(tab);
  }
  subTabDataArr_.clear();
  for (const pf::Table& row : StoreSubTabConfig().get().rows()) subTabDataArr_.push_back(ModelBase::create<StoreTabData>(row));
  built_ = true;
}

void StoreManager::reloadConfig() {
  StoreTabConfig().reload();
  StoreSubTabConfig().reload();
  StoreConfig().reload();
  // The goods getters return a kept list without comparing it with the rows, so lists left here
  // would go on showing the old goods. References handed out earlier end with this clear.
  tabGoods_.clear();
  subTabGoods_.clear();
  initConfig();
}

void StoreManager::didUpdateConfig(const std::string&) { reloadConfig(); }

void StoreManager::ensureBuilt() {
  if (!built_) initConfig();
}

const StoreManager::TabArr& StoreManager::getTabDataArr() {
  ensureBuilt();
  return tabDataArr_;
}

const StoreManager::TabArr& StoreManager::getSubTabDataArr() {
  ensureBuilt();
  return subTabDataArr_;
}

const StoreManager::StoreDataArr& StoreManager::getStoreDataConfigArr() {
  ensureBuilt();
  return storeDataArr_;
}

// Takes the rows by value: callers move their filtered list in, and storeDataArr_ keeps its table
// order.
StoreManager::StoreDataArr StoreManager::sortedBySeq(StoreDataArr rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const StoreDataPtr& a, const StoreDataPtr& b) { return a->getSeq() < b->getSeq(); });
  return rows;
}

StoreManager::StoreDataArr StoreManager::getStoreDataArrWithTid(std::optional<int> tabId) {
  if (!tabId) return {};
  StoreDataArr rows;
  for (const auto& row : getStoreDataConfigArr()) {
    if (row->getTId() == *tabId) rows.push_back(row);
  }
  return sortedBySeq(std::move(rows));
}

StoreManager::StoreDataArr StoreManager::getStoreDataArrWithSubTid(std::optional<int> subTabId) {
  if (!subTabId) return {};
  StoreDataArr rows;
  for (const auto& row : getStoreDataConfigArr()) {
    if (row->getSubTId() == *subTabId) rows.push_back(row);
  }
  return sortedBySeq(std::move(rows));
}

// An id the catalogue finds nothing for is skipped, so positions in the result need not match
// those in rows: ids 11, 12, 13 with 12 unknown give two goods.
StoreManager::GoodsArr StoreManager::goodsOf(const StoreDataArr& rows) const {
  GoodsArr goods;
  auto catalogue = gMgr().getGoodsManager();
  for (const auto& row : rows) {
    if (auto found = catalogue->getGoodsWithId(row->getId())) goods.push_back(found);
  }
  return goods;
}

// The first call for a tab filters, sorts and resolves; later calls return the kept list, even an
// empty one. Adding other tabs leaves the reference valid because map nodes do not move, but it
// must not be held across reloadConfig.
const StoreManager::GoodsArr& StoreManager::getGoodsDataArrWithTid(std::optional<int> tabId) {
  if (!tabId) return noGoods();
  auto kept = tabGoods_.find(*tabId);
  if (kept == tabGoods_.end()) kept = tabGoods_.emplace(*tabId, goodsOf(getStoreDataArrWithTid(tabId))).first;
  return kept->second;
}

const StoreManager::GoodsArr& StoreManager::getGoodsDataArrWithSubTid(std::optional<int> subTabId) {
  if (!subTabId) return noGoods();
  auto kept = subTabGoods_.find(*subTabId);
  if (kept == subTabGoods_.end()) {
    kept = subTabGoods_.emplace(*subTabId, goodsOf(getStoreDataArrWithSubTid(subTabId))).first;
  }
  return kept->second;
}

SendResult StoreManager::requestBuyGoods(std::optional<std::int64_t> uid, std::optional<int> goodsId) {
  if (!uid || !goodsId) return {false, "参数错误"};
  print_manager("StoreManager:requestBuyGoods %lld %d", static_cast<long long>(*uid), *goodsId);
  const int id = *goodsId;
  // The callback carries the goods id along, since responseBuyGoods needs it for the marquee and
  // the event and does not look for it in the answer.
  auto request = std::make_shared<RequestBuyGoods>(pf::Table{{"uid", *uid}, {"goodsId", id}},
                                                   [this, id](RequestBase& done) { responseBuyGoods(done, id); });
  return gSocketClient().sendGameServer(request);
}

void StoreManager::responseBuyGoods(const RequestBase& answer, int goodsId) {
  // The pointer form of any_cast gives null instead of throwing when the answer holds no award of
  // this type.
  const auto* made = std::any_cast<std::shared_ptr<AwardData>>(&answer.getResponseModel());
  const std::shared_ptr<AwardData> award = made ? *made : nullptr;
  const int code = answer.getCode();
  if (code == NetCode::OK) {
    if (auto goods = gMgr().getGoodsManager()->getGoodsWithId(goodsId)) gMgr().getMarqueeManager()->addBuyGoodsItemInfo(goods);
  }
  // Stays a default Table when there is no award, so a listener has to check data before reading
  // its lists.
  pf::Table data;
  if (award) data = {{"items", award->getItems()}, {"vipItems", award->getVipItems()}, {"firstItems", award->getFirstItems()}};
  sendMsg(kBuyGoodsEvent, BusPayload(pf::Table{{"code", code}, {"goodsId", goodsId}, {"data", data}}, award));
}

bool StoreManager::goodsOtherInfoOpen() {
  return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigGoodsOtherInfoOpen);
}

// Being logged out only makes the flag read as false; the stored value is not changed.
bool StoreManager::getIsHasUnread() { return gMgr().getLoginManager()->getIsLogin() && isHasUnread_; }

// The event goes out even when the value is the same as before.
void StoreManager::setIsHasUnread(bool unread) {
  isHasUnread_ = unread;
  sendMsg(kUnreadEvent);
}

}  // namespace mj
