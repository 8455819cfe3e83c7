/*
 * Decides which pay types the player is offered and which one is preferred. The config table gives
 * the known types, and the online parameters, the device and the goods narrow them down. Most
 * answers are worked out at first use and then kept in optional members, whereas the online
 * switches are read at each call. Pay type 0 stands for no choice throughout.
 */
#include "services/models/pay/PayManager.h"

#include <algorithm>
#include <set>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/PayCodeScoreConfig.h"
#include "services/configs/fromExcel/PayTypeConfig.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"

namespace mj {

namespace {

std::shared_ptr<OnlineParamManager> params() { return gMgr().getOnlineParamManager(); }

std::string textParam(const char* key) { return params()->getNormalText(key); }

// The whole text as a number, none when it is not one.
std::optional<double> numberOf(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // The whole text must be used up: "12" gives 12, while "12abc" gives none. Empty text and
    // numbers out of range make stod throw and also end as none.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the length is far larger than the rest, and substr cuts it at the
    // end of the text. "1,,2" gives three pieces, the middle one empty, and empty text gives one
    // empty piece.
    pieces.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return pieces;
    start = comma + 1;
  }
}

bool holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

void PayManager::initConfig() {
  buildPayTypeDataDict();
  buildPayErrorCodeMap();
}

void PayManager::reloadConfig() {
  // The tables are reloaded first, since initConfig rebuilds the lookups from their rows.
  PayTypeConfig().reload();
  PayCodeScoreConfig().reload();
  initConfig();
}

void PayManager::didUpdateConfig(const std::string&) { reloadConfig(); }

void PayManager::buildPayTypeDataDict() {
  std::map<int, PayTypeDataPtr> dict;
  for (const pf::Table& row : PayTypeConfig().get().rows()) {
    auto record = DataBase::create<PayTypeData>(row);
    // Id 0 means no pay type, so such a row cannot be looked up and is dropped.
    if (!record || record->getId() == 0) continue;
    // The test types exist in developer builds only.
    const int id = record->getId();
    if (kIsRelease && (id == PayType::kTestSuccess || id == PayType::kTestFail || id == PayType::kTestUnknown)) continue;
    // The further pay type is named by the online parameters, empty unless they set it.
    if (record->getId() == PayType::kOtherPay) {
      record->setName(getOtherName());
      record->setIcon(getOtherIcon());
      record->setSmallIcon(getOtherIconSmall());
    }
    // If two rows share an id, the later one wins.
    dict[record->getId()] = record;
  }
  // The new map replaces the old one only when complete. Records handed out before stay valid
  // through their shared pointers.
  payTypeDataDict_ = std::move(dict);
}

const std::map<int, PayTypeDataPtr>& PayManager::getPayTypeDataDict() {
  if (!payTypeDataDict_) buildPayTypeDataDict();
  return *payTypeDataDict_;
}

PayTypeDataPtr PayManager::getPayTypeDataWithId(int payType) {
  const auto& dict = getPayTypeDataDict();
  const auto found = dict.find(payType);
  return found == dict.end() ? nullptr : found->second;
}

// A piece that is no number counts as SMS and so drops out, as do repeats and unknown ids.
std::vector<int> PayManager::parsedPayTypeList(const char* key) {
  std::vector<int> list;
  std::set<std::string> seen;
  // The list keeps the order of the parameter text.
  for (const std::string& piece : splitAtCommas(textParam(key))) {
    const int payType = static_cast<int>(numberOf(piece).value_or(PayType::kSms));
    if (payType == PayType::kSms || !seen.insert(piece).second || !getPayTypeDataWithId(payType)) continue;
    list.push_back(payType);
  }
  return list;
}

const std::vector<int>& PayManager::cachedList(std::optional<std::vector<int>>& cache, const char* key) {
  // The text is parsed once per cache; later calls return the stored list without reading the
  // parameter again.
  if (!cache) cache = parsedPayTypeList(key);
  return *cache;
}

std::vector<int> PayManager::getOtherPayTypeIdList() {
  // Closed payment returns before the cache is touched, so the list can still be built once
  // payment opens.
  if (!isOpen()) return {};
  if (!otherList_) {
    const bool review = params()->getBoolValueWithVersionCode(kConfigShenHeOpen);
    const auto& offered = review ? cachedList(reviewList_, kConfigPayTypeListShenHe)
                                 : cachedList(offeredList_, kConfigPayTypeList);
    const auto& supported = cachedList(supportList_, kConfigPayTypeListSupport);
    std::vector<int> kept;
    for (int payType : offered) {
      // The offered list sets the order and the supported list only filters: offered 3, 5, 7 with
      // supported 7, 3 gives 3, 7.
      if (holds(supported, payType)) kept.push_back(payType);
    }
    if (!kIsRelease && !getValue("testPay").is_null()) {
      // Test types go in front and skip the filter above.
      kept.insert(kept.begin(), {PayType::kTestSuccess, PayType::kTestFail, PayType::kTestUnknown});
    }
    otherList_ = std::move(kept);
  }
  return *otherList_;
}

bool PayManager::enablePayType(int payType) {
  // Also rejects the 0 that getDefaultPayType returns when there is no preference.
  if (payType <= 0) return false;
  if (payType == PayType::kSms) return getIsSupportSmsPay();
  if (payType == PayType::kWeixinPay) return getDidInstallWeiXin();
  return true;
}

bool PayManager::getIsSupportSmsPay() {
  // The switch is asked at every call, but the device only once, so closing payment takes effect
  // despite the kept answer.
  if (!isOpen()) return false;
  if (!supportSmsPay_) supportSmsPay_ = gAppMiddleMgr().device_isSupportSmsPay();
  return *supportSmsPay_;
}

bool PayManager::getDidInstallWeiXin() {
  if (!installWeiXin_) installWeiXin_ = gAppMiddleMgr().checkInstallWeChat();
  return *installWeiXin_;
}

const std::vector<int>& PayManager::getEnableSmsPayGoodsIdList() {
  if (!enableSmsGoodsIds_) {
    // An empty list means that no goods are excluded, which also covers a device that reports no
    // list. Without SMS support the list holds just 0, so isEnableSmsPayWithJfid refuses every id
    // except 0.
    enableSmsGoodsIds_ = getIsSupportSmsPay() ? gAppMiddleMgr().pay_getEnableSmsPayGoodsIdList().value_or(std::vector<int>{})
                                              : std::vector<int>{0};
  }
  return *enableSmsGoodsIds_;
}

bool PayManager::isEnableSmsPayWithJfid(int jfid) {
  const auto& list = getEnableSmsPayGoodsIdList();
  return list.empty() || holds(list, jfid);
}

int PayManager::getDefaultPayType() {
  // The saved choice goes first, then the online parameter, then SMS. If the result is SMS and SMS
  // is not recommended, it becomes 0.
  int payType = pf::TableReader::fieldOr(VKData(), kDefaultPayType, 0);
  if (payType == 0) {
    payType = static_cast<int>(numberOf(textParam(kConfigPayDefaultType)).value_or(PayType::kSms));
  }
  if (payType == PayType::kSms && getIsNotRecommendSmsPay()) payType = 0;
  lastDefaultPayType_ = payType;
  return payType;
}

void PayManager::setDefaultPayType(int payType) {
  // getDefaultPayType records its result too, so choosing the type that is already the default
  // saves nothing.
  if (lastDefaultPayType_ == payType) return;
  lastDefaultPayType_ = payType;
  VKData()[kDefaultPayType] = payType;
  saveVKDataLater();
}

std::optional<int> PayManager::getGoodsRecommendPayType(const GoodsData& goods) {
  // A goods with a single supported type settles the matter. Otherwise the player's default is
  // taken if it is usable here and the goods accepts it, and the goods' own default comes last.
  if (auto only = goods.getOnlySupportPayType()) return only;
  const int preferred = getDefaultPayType();
  if (enablePayType(preferred) && goods.isSupportWithType(preferred)) return preferred;
  return goods.getDefaultPayType();
}

std::string PayManager::getPayTypeName(int payType) {
  const auto record = getPayTypeDataWithId(payType);
  return record ? record->getName() : std::string();
}

bool PayManager::isTestPayType(int payType) {
  if constexpr (kIsRelease) return false;
  return payType == PayType::kTestSuccess || payType == PayType::kTestFail || payType == PayType::kTestUnknown;
}

bool PayManager::isOpen() { return params()->getBoolValueWithVersionCode(kConfigPayOpen); }
bool PayManager::isOpenAd() { return params()->getBoolValueWithVersionCode(kConfigPackageOpenAd); }
bool PayManager::smsIsNeedConfirm() { return params()->getBoolValueWithVersionCode(kConfigSmsIsNeedConfirm); }
bool PayManager::isNeedStoreConfirm() { return params()->getBoolValueWithVersionCode(kConfigPayIsNeedStoreConfirm); }
std::string PayManager::getConfirmTitle() { return textParam(kConfigPayConfirmTitle); }
std::string PayManager::getRmbFormat() { return textParam(kConfigPayRmbFormat); }
std::string PayManager::getOtherName() { return textParam(kConfigPayOtherName); }
std::string PayManager::getOtherIcon() { return textParam(kConfigPayOtherIcon); }
std::string PayManager::getOtherIconSmall() { return textParam(kConfigPayOtherIconSmall); }

double PayManager::getMinRmb() {
  // A bound that is missing or not a number is kept as -1, so callers must treat -1 as no bound.
  if (!minRmb_) minRmb_ = numberOf(textParam(kConfigPayMinRmb)).value_or(-1);
  return *minRmb_;
}

double PayManager::getMaxRmb() {
  if (!maxRmb_) maxRmb_ = numberOf(textParam(kConfigPayMaxRmb)).value_or(-1);
  return *maxRmb_;
}

void PayManager::didPaySuccess(const OrderData& order, std::optional<double> orderPrice) {
  const auto& goods = order.getGoodsData();
  // A given order price goes before the goods price, and with neither the amount is 0. Orders read
  // from a table have no goods, so the charge is then reported without a goods id.
  const double amount = orderPrice ? *orderPrice : goods ? goods->getRmb() : 0;
  TableEngineHost::get().didCharge(goods ? std::optional<int>(goods->getId()) : std::nullopt, amount);
}

}  // namespace mj
