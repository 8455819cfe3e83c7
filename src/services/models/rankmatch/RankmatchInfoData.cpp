/*
 * Holds one tournament record and derives timestamps, the show check and image addresses from it.
 * Derived values are worked out on first use and kept. A setter that changes their source text
 * drops the kept value, so the next getter works it out again.
 */
#include "services/models/rankmatch/RankmatchInfoData.h"

#include "services/models/rankmatch/RankmatchUtils.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

// An image address is kept once there is one; an empty one is asked again next time.
const std::string& cachedUrl(std::optional<std::string>& cache, const std::string& name) {
  if (!cache || cache->empty()) cache = NetImageUrl(name, "");
  // The reference points into the caller's optional, so it holds only until the matching setter
  // resets it.
  return *cache;
}

}  // namespace

const DataSchema& RankmatchInfoData::schema() {
  static const DataSchema s = DataSchema("RankmatchInfoData")
                                  .add("id", &RankmatchInfoData::id_)
                                  .add("showStartTime", &RankmatchInfoData::showStartTime_)
                                  .add("showEndTime", &RankmatchInfoData::showEndTime_)
                                  .add("name", &RankmatchInfoData::name_)
                                  .add("icon", &RankmatchInfoData::icon_)
                                  .add("titleIcon", &RankmatchInfoData::titleIcon_)
                                  .add("rule", &RankmatchInfoData::rule_)
                                  .add("tableBehindTop", &RankmatchInfoData::tableBehindTop_)
                                  .add("tableBehindBottom", &RankmatchInfoData::tableBehindBottom_)
                                  .add("config", &RankmatchInfoData::config_);
  return s;
}

void RankmatchInfoData::setShowStartTime(std::string time) {
  showStartTime_ = std::move(time);
  // Without this reset, isNeedShow would go on judging by the window parsed from the old text.
  showStart_.reset();
}

void RankmatchInfoData::setShowEndTime(std::string time) {
  showEndTime_ = std::move(time);
  showEnd_.reset();
}

std::int64_t RankmatchInfoData::getShowStartTimestamp() {
  // The optional tests for presence and not for value, so even a result of 0 is kept and the text
  // is not parsed again.
  if (!showStart_) showStart_ = RankmatchUtils::dateStringToTimestamp(showStartTime_);
  return *showStart_;
}

std::int64_t RankmatchInfoData::getShowEndTimestamp() {
  if (!showEnd_) showEnd_ = RankmatchUtils::dateStringToTimestamp(showEndTime_);
  return *showEnd_;
}

bool RankmatchInfoData::isNeedShow() {
  // The clock is read once, so both ends are compared with the same moment: in a window from 100
  // to 200, 200 still shows and 201 does not.
  const std::int64_t now = VKTime::GetCurrentTime();
  return getShowStartTimestamp() <= now && now <= getShowEndTimestamp();
}

const std::string& RankmatchInfoData::getIconUrl() { return cachedUrl(iconUrl_, icon_); }

const std::string& RankmatchInfoData::getTitleIconUrl() { return cachedUrl(titleIconUrl_, titleIcon_); }

}  // namespace mj
