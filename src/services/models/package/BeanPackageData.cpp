/*
 * Lists which keys of a bean package row belong to which members, for the base class to work with.
 */
#include "services/models/package/BeanPackageData.h"

namespace mj {

const DataSchema& BeanPackageData::schema() {
  // Built on the first call and shared by all records. The keys are the row's own names, so
  // renaming a member must leave its key unchanged.
  static const DataSchema s = DataSchema("BeanPackageData")
                                  .add("gid", &BeanPackageData::gid_)
                                  .add("icon", &BeanPackageData::icon_)
                                  .add("rebateImg", &BeanPackageData::rebateImg_)
                                  .add("maxBuyCount", &BeanPackageData::maxBuyCount_)
                                  .add("buyCount", &BeanPackageData::buyCount_)
                                  .add("info", &BeanPackageData::info_)
                                  .add("price", &BeanPackageData::price_)
                                  .add("bean", &BeanPackageData::bean_)
                                  .add("giftBean", &BeanPackageData::giftBean_);
  return s;
}

}  // namespace mj
