/*
 * Maps a pay type to and from table form through its schema, and works out its icon addresses on
 * demand.
 */
#include "services/models/pay/PayTypeData.h"

#include "platform/base/Json.h"
#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const DataSchema& PayTypeData::schema() {
  static const DataSchema s = DataSchema("PayTypeData")
                                  .add("id", &PayTypeData::id_)
                                  .add("name", &PayTypeData::name_)
                                  .add("icon", &PayTypeData::icon_)
                                  .add("smallIcon", &PayTypeData::smallIcon_)
                                  .add("discount", &PayTypeData::discount_);
  return s;
}

// The icon name in place at the first call decides the address; later calls return the kept text.
const std::string& PayTypeData::getIconUrl() {
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_, "");
  return *iconUrl_;
}

const std::string& PayTypeData::getSmallIconUrl() {
  if (!smallIconUrl_) smallIconUrl_ = NetImageUrl(smallIcon_, "");
  return *smallIconUrl_;
}

// Repeats the five schema keys by hand, so a new property has to be added in both places.
pf::Table PayTypeData::toTable() const {
  return {{"id", id_}, {"name", name_}, {"icon", icon_}, {"smallIcon", smallIcon_}, {"discount", discount_}};
}

std::string PayTypeData::tostring() const { return pf::dumpJson(toTable()); }

}  // namespace mj
