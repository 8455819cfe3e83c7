/*
 * Describes one goods entry and derives from its fields the price text, item lists, gain totals
 * and usable pay types. Several results are computed on first request and kept, so const getters
 * may fill caches. Item lists and gains stem from items_ and vipItems_, whose setters clear them.
 * The pay-type methods start from getSupportPayTypeList and ask the pay manager which types are
 * enabled or recommended.
 */
#include "services/models/goods/GoodsData.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/ImageUrlFunctions.h"

namespace mj {

namespace {

// Upper limit for the list that getBestPayTayList returns.
constexpr std::size_t kBestPayTypeCount = 3;

constexpr const char* kDefaultRmbFormat = "%.2f元";

// The conversion of a price format when it holds exactly one (besides "%%"): flags, width and
// precision, then its letter; none otherwise.
std::optional<char> singleConversion(const std::string& format) {
  std::optional<char> found;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    // Length modifiers and '*' are not skipped: "%ld" yields 'l' and "%*f" yields '*', and
    // formatted accepts neither.
    std::size_t j = i + 1;
    while (j < format.size() && std::string_view("-+ #0123456789.").find(format[j]) != std::string_view::npos) ++j;
    // A format that ends inside a conversion, or holds a second one as in "%f %f", gives none.
    if (j >= format.size() || found) return std::nullopt;
    found = format[j];
    i = j;
  }
  return found;
}

// The format comes from the online parameters, so it is used only when its one conversion fits
// the value handed to it: text when the format holds an s anywhere, else the number.
std::string formatted(const std::string& format, double rmb) {
  const bool asText = format.find('s') != std::string::npos;
  const std::optional<char> conversion = singleConversion(format);
  const bool numeric = conversion && std::string_view("fFgGeE").find(*conversion) != std::string_view::npos;
  // A literal s also selects text: "%.2f dollars" has the conversion f but asks for s, so it does
  // not fit and the default format is used.
  const bool fits = conversion && (asText ? *conversion == 's' : numeric);
  // The recursion ends after one step, since the default format holds a single f conversion and no
  // s.
  if (!fits) return formatted(kDefaultRmbFormat, rmb);
  // snprintf cuts longer output to 255 bytes plus the terminator.
  char text[256];
  if (asText) {
    char plain[48];
    std::snprintf(plain, sizeof plain, "%.15g", rmb);
    std::snprintf(text, sizeof text, format.c_str(), plain);
  } else {
    std::snprintf(text, sizeof text, format.c_str(), rmb);
  }
  return text;
}

// Writes no trailing zeros: 1.0 becomes "1" and 0.5 becomes "0.5".
std::string plainNumber(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The list is built on the first call and shared by later ones.
const DataSchema& GoodsData::schema() {
  static const DataSchema s = DataSchema("GoodsData")
                                  .add("id", &GoodsData::id_)
                                  .add("jfid", &GoodsData::jfid_)
                                  .add("itemId", &GoodsData::itemId_)
                                  .add("name", &GoodsData::name_)
                                  .add("desc", &GoodsData::desc_)
                                  .add("giftDesc", &GoodsData::giftDesc_)
                                  .add("storeSubTitle", &GoodsData::storeSubTitle_)
                                  .add("icon", &GoodsData::icon_)
                                  .add("rmb", &GoodsData::rmb_)
                                  .add("diamond", &GoodsData::diamond_)
                                  .add("voucher", &GoodsData::voucher_)
                                  .add("oldRmb", &GoodsData::oldRmb_)
                                  .add("oldDiamond", &GoodsData::oldDiamond_)
                                  .add("oldVoucher", &GoodsData::oldVoucher_)
                                  .add("isNew", &GoodsData::isNew_)
                                  .add("isHot", &GoodsData::isHot_)
                                  .add("isDisableDiscount", &GoodsData::isDisableDiscount_)
                                  .add("discount", &GoodsData::discount_)
                                  .add("enableSms", &GoodsData::enableSms_)
                                  .add("onlySms", &GoodsData::onlySms_)
                                  .add("items", &GoodsData::items_)
                                  .add("vipItems", &GoodsData::vipItems_)
                                  .add("firstGiftDesc", &GoodsData::firstGiftDesc_)
                                  .add("isAbstract", &GoodsData::isAbstract_)
                                  .add("priceRatioDesc", &GoodsData::priceRatioDesc_)
                                  .add("firstItems", &GoodsData::firstItems_)
                                  .add("isPackage", &GoodsData::isPackage_)
                                  .add("platform", &GoodsData::platform_);
  return s;
}

// Both the entry's own flag and the pay manager must allow SMS; the manager is asked only when the
// flag is set.
bool GoodsData::getEnableSms() const {
  return enableSms_ && gMgr().getPayManager()->isEnableSmsPayWithJfid(jfid_);
}

void GoodsData::setItems(pf::Table items) {
  items_ = std::move(items);
  dropItemCaches();
}

void GoodsData::setVipItems(pf::Table items) {
  vipItems_ = std::move(items);
  dropItemCaches();
}

// Both setters clear everything here, because the vip gains add up both tables. References
// returned by the item list getters do not outlive this call.
void GoodsData::dropItemCaches() {
  itemDataArr_.reset();
  vipItemDataArr_.reset();
  giftItemDataArr_.reset();
  gainGold_.clear();
  gainDiamond_.clear();
  gainBean_.clear();
}

std::string GoodsData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_);
  return *iconUrl_;
}

// A lookup that finds nothing leaves the pointer empty, so the next call tries again.
ItemDataPtr GoodsData::getItemConfig() const {
  if (!itemConfig_) itemConfig_ = gMgr().getItemManager()->getItemConfigDataWithId(itemId_);
  return itemConfig_;
}

// The first positive price wins: with rmb 6 and diamond 60 the text shows the 6. Only the text for
// the last scale is kept, so callers alternating between two scales rebuild it each time.
std::string GoodsData::getRichPriceString(double scale) const {
  if (priceText_ && priceText_->first == scale) return priceText_->second;
  std::string text;
  if (rmb_ > 0) {
    text = formatted(gMgr().getPayManager()->getRmbFormat(), rmb_);
  } else if (diamond_ > 0) {
    // With scale 0.5 and diamond 60 this gives an img tag with scale=0.5 followed by 60.
    text = "<img src='" + std::string(ImageResConfig::ICON_MIDDLE_DIAMOND_PNG) + "' scale=" + plainNumber(scale) +
           " />" + std::to_string(diamond_);
  } else {
    text = "免费";
  }
  priceText_.emplace(scale, text);
  return text;
}

// Lines for which ItemData::create gives nothing are left out, so the result can be shorter than
// the table. Anything but an array gives an empty list.
ItemDataArr GoodsData::itemRecords(const pf::Table& lines) const {
  ItemDataArr records;
  if (!lines.is_array()) return records;
  for (const pf::Table& line : lines) {
    if (auto record = ItemData::create(line)) records.push_back(std::move(record));
  }
  return records;
}

const ItemDataArr& GoodsData::getItemDataArr() const {
  if (!itemDataArr_) itemDataArr_ = itemRecords(items_);
  return *itemDataArr_;
}

const ItemDataArr& GoodsData::getVipItemDataArr() const {
  if (!vipItemDataArr_) vipItemDataArr_ = itemRecords(vipItems_);
  return *vipItemDataArr_;
}

// Walks the raw lines rather than getItemDataArr because isGift is read from the table line; a
// line without it is no gift.
const ItemDataArr& GoodsData::getGiftItemDataArr() const {
  if (giftItemDataArr_) return *giftItemDataArr_;
  ItemDataArr gifts;
  if (items_.is_array()) {
    for (const pf::Table& line : items_) {
      if (pf::TableReader::fieldOr(line, "isGift", false)) {
        if (auto record = ItemData::create(line)) gifts.push_back(std::move(record));
      }
    }
  }
  giftItemDataArr_ = std::move(gifts);
  return *giftItemDataArr_;
}

// Adds up every line of the item. With 100 in items and 20 in vipItems, the result is 100 for vip
// false and 120 for vip true, each kept under its own key.
long long GoodsData::gainOf(int itemId, bool vip, std::map<bool, long long>& cache) const {
  if (auto found = cache.find(vip); found != cache.end()) return found->second;
  long long sum = 0;
  for (const auto& item : getItemDataArr()) {
    if (item->getId() == itemId) sum += item->getCount();
  }
  if (vip) {
    for (const auto& item : getVipItemDataArr()) {
      if (item->getId() == itemId) sum += item->getCount();
    }
  }
  cache[vip] = sum;
  return sum;
}

// The cache key is the vip flag alone, so each item id needs its own map; sharing one would return
// one item's sum for another.
long long GoodsData::getGainGoldCount(bool vip) const { return gainOf(ItemId::kGold, vip, gainGold_); }
long long GoodsData::getGainDiamondCount(bool vip) const { return gainOf(ItemId::kDiamond, vip, gainDiamond_); }
long long GoodsData::getGainBeanCount(bool vip) const { return gainOf(ItemId::kBean, vip, gainBean_); }

// SMS comes first when enabled, then the pay manager's other types in their order. With onlySms_
// set the list holds SMS or nothing. It is kept once built.
const std::vector<int>& GoodsData::getSupportPayTypeList() const {
  if (supportPayTypes_) return *supportPayTypes_;
  std::vector<int> list;
  if (getEnableSms()) list.push_back(PayType::kSms);
  if (!onlySms_) {
    for (int payType : gMgr().getPayManager()->getOtherPayTypeIdList()) list.push_back(payType);
  }
  supportPayTypes_ = std::move(list);
  return *supportPayTypes_;
}

// Gives a type only when exactly one is supported; an empty list and a longer one both give none.
std::optional<int> GoodsData::getOnlySupportPayType() const {
  if (!onlySupportPayType_) {
    const auto& list = getSupportPayTypeList();
    onlySupportPayType_ = list.size() == 1 ? std::optional<int>(list.front()) : std::nullopt;
  }
  return *onlySupportPayType_;
}

bool GoodsData::isSupportWithType(int payType) const { return contains(getSupportPayTypeList(), payType); }

// The first enabled type other than SMS wins. SMS, though first in the list, is only a fallback:
// with SMS and a later type both enabled the loop goes on and takes the later one.
std::optional<int> GoodsData::getDefaultPayType() const {
  if (defaultPayType_) return *defaultPayType_;
  auto pay = gMgr().getPayManager();
  std::optional<int> candidate;
  for (int payType : getSupportPayTypeList()) {
    if (!pay->enablePayType(payType)) continue;
    candidate = payType;
    if (payType != PayType::kSms) break;
  }
  defaultPayType_ = candidate;
  return candidate;
}

std::vector<int> GoodsData::getBestPayTayList() const {
  auto pay = gMgr().getPayManager();
  const std::optional<int> recommended = pay->getGoodsRecommendPayType(*this);
  std::vector<int> best;
  for (int payType : getSupportPayTypeList()) {
    if (best.size() >= kBestPayTypeCount) break;
    const auto record = pay->getPayTypeDataWithId(payType);
    // The record must exist before its discount is read below; repeated types are entered once.
    if (!pay->enablePayType(payType) || !record || contains(best, payType)) continue;
    // Without a recommendation every type passing the check above enters. A recommended type other
    // than SMS enters alone. When SMS is recommended, types with a discount below 100 join it: one
    // at 95 enters, one at 100 does not.
    const bool enters = !recommended || payType == *recommended ||
                        (*recommended == PayType::kSms && record->getDiscount() < 100);
    if (enters) best.push_back(payType);
  }
  return best;
}

// Holds the supported types that are disabled, plus SMS when the pay manager advises against it,
// even if it is enabled.
std::vector<int> GoodsData::getNotRecommendPayTypeList() const {
  auto pay = gMgr().getPayManager();
  std::vector<int> list;
  for (int payType : getSupportPayTypeList()) {
    const bool smsAdvisedAgainst = payType == PayType::kSms && pay->getIsNotRecommendSmsPay();
    if (!pay->enablePayType(payType) || smsAdvisedAgainst) list.push_back(payType);
  }
  return list;
}

// The complement of getNotRecommendPayTypeList within the supported types, in the same order, so a
// supported type falls in exactly one of the two lists.
std::vector<int> GoodsData::getRecommendPayTypeList() const {
  const std::vector<int> notRecommended = getNotRecommendPayTypeList();
  std::vector<int> list;
  for (int payType : getSupportPayTypeList()) {
    if (!contains(notRecommended, payType)) list.push_back(payType);
  }
  return list;
}

// Looks at the normal items only, not the vip ones. An empty list also gives true, as all_of does
// over no elements.
bool GoodsData::isBean() const {
  return std::all_of(getItemDataArr().begin(), getItemDataArr().end(),
                     [](const ItemDataPtr& item) { return item->getId() == ItemId::kBean; });
}

}  // namespace mj
