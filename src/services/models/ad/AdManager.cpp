/*
 * Builds the advert list from the configuration on first use and picks the advert to show by
 * comparing its limit with a counter in the local data. didShowAd raises that counter, so it has
 * to be called after each showing.
 */
#include "services/models/ad/AdManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/StoreTables.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

void AdManager::initConfig() {
  ads_.clear();
  for (const pf::Table& row : AdConfig().get().rows()) {
    if (AdDataPtr ad = AdData::create(row)) ads_.push_back(ad);
  }
  built_ = true;
}

void AdManager::reloadConfig() {
  AdConfig().reload();
  initConfig();
}

// The name is ignored: any reported configuration rebuilds the list.
void AdManager::didUpdateConfig(const std::string&) { reloadConfig(); }

const AdManager::AdDataArr& AdManager::getAdDataArr() {
  if (!built_) initConfig();
  return ads_;
}

AdDataPtr AdManager::getAdDataWithId(std::optional<int> id) {
  if (!id) return nullptr;
  for (const AdDataPtr& ad : getAdDataArr()) {
    if (ad->getId() == *id) return ad;
  }
  return nullptr;
}

AdDataPtr AdManager::getCurrentAdData() {
  if (!gMgr().getPayManager()->isOpenAd()) return nullptr;
  for (const AdDataPtr& ad : getAdDataArr()) {
    // With a limit of 3 the advert is offered at counts 0, 1 and 2, then passed over for the next
    // one.
    if (ad->getTimes() < 0 || getAdTimes(ad->getId()) < ad->getTimes()) return ad;
  }
  return nullptr;
}

void AdManager::didShowAd(const AdDataPtr& ad) {
  if (ad) setAdTimes(ad->getId(), getAdTimes(ad->getId()) + 1);
}

std::string AdManager::timesKey(int id) { return std::string(kAdTimesPrefix) + std::to_string(id); }

int AdManager::getAdTimes(std::optional<int> id) const {
  if (!id) return 0;
  const pf::Table& data = VKData();
  if (!data.is_object()) return 0;
  const auto found = data.find(timesKey(*id));
  return found != data.end() && found->is_number_integer() ? found->get<int>() : 0;
}

void AdManager::setAdTimes(std::optional<int> id, std::optional<int> count) {
  if (!id || !count) return;
  // An unchanged count is not saved again. The key is checked too, because a missing counter also
  // reads as 0.
  if (getAdTimes(id) == *count && VKData().is_object() && VKData().contains(timesKey(*id))) return;
  VKData()[timesKey(*id)] = *count;
  saveVKDataLater();
}

}  // namespace mj
