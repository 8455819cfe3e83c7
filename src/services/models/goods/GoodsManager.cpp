#include "services/models/goods/GoodsManager.h"

#include <algorithm>
#include <vector>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/DataTable.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/OnlineParamManager.h"

namespace mj {

namespace {

constexpr double kDefaultQuickMinRmb = 6;

DataTableHolder& goodsConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/GoodsConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"name", T::Text},
                                 {"rmb", T::Number},
                                 {"diamond", T::Integer, false},
                                 {"kind", T::Text},
                                 {"count", T::Integer},
                                 {"vipCount", T::Integer, false},
                                 {"giftDesc", T::Text, false},
                                 {"firstGiftDesc", T::Text, false}}});
  return table;
}

std::shared_ptr<GoodsData> goodsOfRow(const pf::Table& row) {
  auto goods = std::make_shared<GoodsData>(pf::TableReader::fieldOr(row, "id", 0),
                                           pf::TableReader::fieldOr<long long>(row, "diamond", 0));
  goods->setName(pf::TableReader::fieldOr(row, "name", ""));
  goods->setPrice(pf::TableReader::fieldOr(row, "rmb", 0.0));
  goods->setGiftDesc(pf::TableReader::fieldOr(row, "giftDesc", ""));
  goods->setFirstGiftDesc(pf::TableReader::fieldOr(row, "firstGiftDesc", ""));
  return goods;
}

std::vector<const pf::Table*> rowsOfKind(const std::string& kind) {
  std::vector<const pf::Table*> rows;
  for (const pf::Table& row : goodsConfig().get().rows()) {
    if (pf::TableReader::fieldOr(row, "kind", "") == kind) rows.push_back(&row);
  }
  return rows;
}

bool playerHasVip() {
  const auto& user = gMgr().getUserManager()->getUserData();
  return user && user->getVipLevel() > 0;
}

long long countOf(const pf::Table& row) { return pf::TableReader::fieldOr<long long>(row, "count", 0); }

long long grantedOf(const pf::Table& row, bool vip) {
  return vip ? pf::TableReader::fieldOr<long long>(row, "vipCount", countOf(row)) : countOf(row);
}

double priceOf(const pf::Table& row) { return pf::TableReader::fieldOr(row, "rmb", 0.0); }

}  // namespace

double GoodsManager::getQuickMinRmb() {
  const std::string text = gMgr().getOnlineParamManager()->getValue("payQuickMinRmb");
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    return used == text.size() ? value : kDefaultQuickMinRmb;
  } catch (const std::exception&) {
    return kDefaultQuickMinRmb;
  }
}

// Each rule decides only when the two goods differ in it; the first goods wins a full tie.
std::shared_ptr<const GoodsData> GoodsManager::bestChargeGoods(const std::string& kind, long long delta) {
  const long long missing = std::max(delta, 0LL);
  const double minRmb = getQuickMinRmb();
  const bool vip = playerHasVip();
  const auto better = [&](const pf::Table& a, const pf::Table& b) {
    const bool aCheapOk = priceOf(a) >= minRmb, bCheapOk = priceOf(b) >= minRmb;
    if (aCheapOk != bCheapOk) return aCheapOk;
    const bool aCovers = grantedOf(a, vip) >= missing, bCovers = grantedOf(b, vip) >= missing;
    if (aCovers != bCovers) return aCovers;
    if (priceOf(a) != priceOf(b)) return priceOf(a) < priceOf(b);
    return grantedOf(a, vip) > grantedOf(b, vip);
  };
  const pf::Table* best = nullptr;
  for (const pf::Table* row : rowsOfKind(kind)) {
    if (!best || better(*row, *best)) best = row;
  }
  return best ? goodsOfRow(*best) : nullptr;
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaGold(long long delta) {
  return bestChargeGoods("gold", delta);
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaDiamond(long long delta) {
  return bestChargeGoods("diamond", delta);
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaBean(long long delta) {
  return bestChargeGoods("bean", delta);
}

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaHeart(long long delta) {
  const long long missing = std::max(delta, 0LL);
  const pf::Table* smallestCovering = nullptr;
  const pf::Table* largest = nullptr;
  for (const pf::Table* row : rowsOfKind("heart")) {
    const long long count = countOf(*row);
    if (count >= missing && (!smallestCovering || count < countOf(*smallestCovering))) smallestCovering = row;
    if (!largest || count > countOf(*largest)) largest = row;
  }
  const pf::Table* chosen = smallestCovering ? smallestCovering : largest;
  return chosen ? goodsOfRow(*chosen) : nullptr;
}

std::shared_ptr<GoodsData> GoodsManager::getGoodsWithId(int id) {
  const pf::Table* row = goodsConfig().get().find(id);
  return row ? goodsOfRow(*row) : nullptr;
}

bool GoodsManager::isHaveFirstGift(const GoodsData&) { return false; }

}  // namespace mj
