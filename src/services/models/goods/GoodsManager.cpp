/*
 * Turns the goods table into the catalogue this build sells and picks the goods to offer for a
 * shortfall. initConfig runs each row through needFilterGoods and keeps the survivors by id and in
 * table order; the charge lists are cut from the ordered list on first request. Lookups build the
 * catalogue when there is none yet. A reload makes new records, so the charge lists have to be
 * dropped with the old ones. The billing list handed to the native pay is rebuilt whenever the
 * ordered list changes.
 */
#include "services/models/goods/GoodsManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/models/pay/PayManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/OnlineParamManager.h"

namespace mj {

namespace {

constexpr double kDefaultQuickMinRmb = 6;
// A pay manager bound equal to this counts as not set.
constexpr double kNoBound = -1;

// Platform 2 is sold in App Store builds, 1 in the others and 3 in both. Any other value, such as
// the GoodsData default 0, is sold nowhere.
bool listedOnThisBuild(int platform) {
  if (gAppMiddleMgr().app_isAppStore()) return platform == 2 || platform == 3;
  return platform == 1 || platform == 3;
}

bool playerHasVip() { return gMgr().getUserManager()->getVip().value_or(0) > 0; }

// The default branch can stand for beans because getChargeDataArrWithItemId gives no list for a
// fourth item id.
long long gainOf(const GoodsData& goods, int itemId, bool vip) {
  switch (itemId) {
    case ItemId::kGold: return goods.getGainGoldCount(vip);
    case ItemId::kDiamond: return goods.getGainDiamondCount(vip);
    default: return goods.getGainBeanCount(vip);
  }
}

// Reads the first item line only; a pack without lines counts as 0 hearts.
long long heartsOf(const GoodsData& goods) {
  const auto& items = goods.getItemDataArr();
  return items.empty() ? 0 : items.front()->getCount();
}

}  // namespace

void GoodsManager::init() {
  ManagerBase::init();
  chargeLists_.clear();
}

void GoodsManager::initConfig() {
  std::map<int, GoodsDataPtr> dict;
  std::vector<GoodsDataPtr> inOrder;
  for (const pf::Table& row : GoodsClientConfig().get().rows()) {
    auto goods = GoodsData::create(row);
    if (!goods || needFilterGoods(*goods)) continue;
    auto [at, added] = dict.insert_or_assign(goods->getId(), goods);
    if (added) {
      inOrder.push_back(goods);
    } else {
      // A later row with the same id takes over the earlier one's place, so the ordered list and
      // the dictionary keep pointing to the same record.
      std::replace_if(inOrder.begin(), inOrder.end(), [&](const GoodsDataPtr& g) { return g->getId() == goods->getId(); },
                      goods);
    }
  }
  goodsDict_ = std::move(dict);
  goodsInOrder_ = std::move(inOrder);
  // Walks goodsInOrder_, so it has to come after the move above.
  handBillingList();
}

// The rows are read anew before the rebuild; the cached lists are cleared because they still hold
// the old records.
void GoodsManager::reloadConfig() {
  GoodsClientConfig().reload();
  chargeLists_.clear();
  initConfig();
}

void GoodsManager::didUpdateConfig(const std::string&) { reloadConfig(); }

// An empty catalogue counts as built and is not tried again.
void GoodsManager::ensureBuilt() {
  if (!goodsDict_) initConfig();
}

// Ascending billing ids of the yuan goods that are their own billing point, joined by ",".
void GoodsManager::handBillingList() const {
  std::vector<int> ids;
  for (const auto& goods : goodsInOrder_) {
    if (goods->getRmb() > 0 && goods->getId() == goods->getJfid()) ids.push_back(goods->getId());
  }
  // Sorted as numbers before joining, so ids 12 and 3 give "3,12".
  std::sort(ids.begin(), ids.end());
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  gAppMiddleMgr().pay_setGoodsJfidListString(text);
}

const std::map<int, GoodsDataPtr>& GoodsManager::getGoodsDataDict() {
  ensureBuilt();
  return *goodsDict_;
}

const std::vector<pf::Table>& GoodsManager::getGoodsConfig() {
  ensureBuilt();
  return GoodsClientConfig().get().rows();
}

std::shared_ptr<GoodsData> GoodsManager::getGoodsWithId(int id) {
  const auto& dict = getGoodsDataDict();
  const auto found = dict.find(id);
  return found == dict.end() ? nullptr : found->second;
}

// The pointer leads into chargeLists_. Adding a list for another item leaves it valid, since map
// nodes do not move, but init and reloadConfig end it, so callers must not keep it.
const std::vector<GoodsDataPtr>* GoodsManager::getChargeDataArrWithItemId(std::optional<int> itemId) {
  if (!itemId || (*itemId != ItemId::kGold && *itemId != ItemId::kDiamond && *itemId != ItemId::kBean)) return nullptr;
  ensureBuilt();
  auto found = chargeLists_.find(*itemId);
  if (found == chargeLists_.end()) {
    std::vector<GoodsDataPtr> list;
    for (const auto& goods : goodsInOrder_) {
      if (goods->getItemId() == *itemId) list.push_back(goods);
    }
    found = chargeLists_.emplace(*itemId, std::move(list)).first;
  }
  return &found->second;
}

double GoodsManager::getQuickMinRmb() {
  const std::string text = gMgr().getOnlineParamManager()->getNormalText(kConfigPayQuickMinRmb);
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // The whole text must be the number: "12" gives 12, while "12a" stops after two characters and
    // gives 6. An empty text makes stod throw and gives 6 as well.
    return used == text.size() ? value : kDefaultQuickMinRmb;
  } catch (const std::exception&) {
    return kDefaultQuickMinRmb;
  }
}

bool GoodsManager::needFilterGoods(const GoodsData& goods) {
  if (!listedOnThisBuild(goods.getPlatform())) return true;
  // Goods without a yuan price skip all the payment rules below.
  if (goods.getRmb() <= 0) return false;
  // In review mode only goods that are their own billing point are sold for money.
  if (gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigShenHeOpen) &&
      goods.getId() != goods.getJfid()) {
    return true;
  }
  auto pay = gMgr().getPayManager();
  const bool noPayTypeAtAll = pay->getOtherPayTypeIdList().empty() &&
                              pay->getEnableSmsPayGoodsIdList() == std::vector<int>{0};
  // getSupportPayTypeList keeps its first result, so asking here settles the record's pay types
  // for as long as the record lives.
  if (!noPayTypeAtAll && goods.getSupportPayTypeList().empty()) return true;
  if (pay->getMaxRmb() != kNoBound) {
    if (goods.getRmb() > pay->getMaxRmb()) return true;
  } else if (pay->getMinRmb() != kNoBound && goods.getRmb() < pay->getMinRmb()) {
    return true;
  }
  return goods.getId() == kOnceOnlyGoodsId && pay->getPayCount(kOnceOnlyGoodsId) > 0;
}

// Before the first build there is nothing to remove, as the build checks the pay count itself.
// Afterwards the goods must leave all three containers, and the billing list comes last because it
// is made from the ordered one.
void GoodsManager::didPayOnceOnlyGoods() {
  if (!goodsDict_ || !goodsDict_->erase(kOnceOnlyGoodsId)) return;
  std::erase_if(goodsInOrder_, [](const GoodsDataPtr& g) { return g->getId() == kOnceOnlyGoodsId; });
  for (auto& [itemId, list] : chargeLists_) {
    std::erase_if(list, [](const GoodsDataPtr& g) { return g->getId() == kOnceOnlyGoodsId; });
  }
  handBillingList();
}

// Each rule decides only when the two goods differ in it; the goods met first wins a full tie.
std::shared_ptr<const GoodsData> GoodsManager::bestChargeGoods(int itemId, long long delta) {
  const auto* list = getChargeDataArrWithItemId(itemId);
  if (!list || list->empty()) return nullptr;
  const long long need = std::max(delta, 0LL);
  const double quickMin = getQuickMinRmb();
  const bool vip = playerHasVip();
  // Example with quickMin 6 and need 100: 1 yuan for 200 loses to 6 yuan for 80, which reaches the
  // minimum; 12 yuan for 160 then wins because it covers the need, and 30 yuan for 500 does not
  // replace it, being dearer.
  const auto better = [&](const GoodsData& c, const GoodsData& b) {
    const bool cQuick = c.getRmb() >= quickMin, bQuick = b.getRmb() >= quickMin;
    if (cQuick != bQuick) return cQuick;
    const bool cCovers = gainOf(c, itemId, vip) >= need, bCovers = gainOf(b, itemId, vip) >= need;
    if (cCovers != bCovers) return cCovers;
    if (c.getRmb() != b.getRmb()) return c.getRmb() < b.getRmb();
    return gainOf(c, itemId, vip) > gainOf(b, itemId, vip);
  };
  GoodsDataPtr best = list->front();
  for (const auto& candidate : *list) {
    if (better(*candidate, *best)) best = candidate;
  }
  return best;
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaGold(long long delta) {
  return bestChargeGoods(ItemId::kGold, delta);
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaDiamond(long long delta) {
  return bestChargeGoods(ItemId::kDiamond, delta);
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaBean(long long delta) {
  return bestChargeGoods(ItemId::kBean, delta);
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaHeart(long long delta) {
  ensureBuilt();
  const long long need = std::max(delta, 0LL);
  GoodsDataPtr best;
  for (const auto& candidate : goodsInOrder_) {
    if (candidate->getItemId() != ItemId::kHeart) continue;
    if (!best) {
      best = candidate;
      continue;
    }
    const long long c = heartsOf(*candidate), b = heartsOf(*best);
    // With packs of 5, 20 and 10 in table order, a need of 10 moves from 5 to 20 to 10, and a need
    // of 30 ends at 20. Between equal packs the later one wins if they cover the need, else the
    // earlier one stays.
    const bool replaces = c >= need ? (b < need || c <= b) : (b < need && b < c);
    if (replaces) best = candidate;
  }
  return best;
}

bool GoodsManager::isHaveFirstGift(const GoodsData& goods) {
  const pf::Table& first = goods.getFirstItems();
  return first.is_array() && !first.empty() && !gMgr().getPayManager()->isGoodsHavetoPayRecord(goods.getId());
}

int GoodsManager::getGoodsPayDetailAlertId(const GoodsData& goods) const {
  return goods.getIsAbstract() ? AlertId::kDirectBillingPointPackage : AlertId::kReferencBillingPointPackage;
}

}  // namespace mj
