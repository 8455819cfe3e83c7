/*
 * Ties the keys of the heart rules to their fields through one shared schema. A field left out of
 * this list would not be tied to any table key.
 */
#include "services/models/private/PrivateHeartConfig.h"

namespace mj {

const DataSchema& PrivateHeartConfig::schema() {
  static const DataSchema s = DataSchema("PrivateHeartConfig")
      .add("updateTime", &PrivateHeartConfig::updateTime_)
      .add("play", &PrivateHeartConfig::play_)
      .add("onlook", &PrivateHeartConfig::onlook_)
      .add("playOnOff", &PrivateHeartConfig::playOnOff_)
      .add("initValue", &PrivateHeartConfig::initValue_)
      .add("maxUpdateValue", &PrivateHeartConfig::maxUpdateValue_)
      .add("award", &PrivateHeartConfig::award_);
  return s;
}

}  // namespace mj
