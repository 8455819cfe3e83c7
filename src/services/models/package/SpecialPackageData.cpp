/*
 * Maps the keys of a package row to the record's fields and derives the image address from the
 * stored image name.
 */
#include "services/models/package/SpecialPackageData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const DataSchema& SpecialPackageData::schema() {
  // Built at the first call and shared by all records afterwards.
  static const DataSchema s = DataSchema("SpecialPackageData")
                                  .add("id", &SpecialPackageData::id_)
                                  .add("descImage", &SpecialPackageData::descImage_)
                                  .add("leftButton", &SpecialPackageData::leftButton_)
                                  .add("rightButton", &SpecialPackageData::rightButton_)
                                  .add("specialGoodsId", &SpecialPackageData::specialGoodsId_)
                                  .add("name", &SpecialPackageData::name_);
  return s;
}

const std::string& SpecialPackageData::getDescImageUrl() const {
  // Worked out at the first request and kept, so later calls return the same string.
  if (!descImageUrl_) descImageUrl_ = NetImageUrl(descImage_);
  return *descImageUrl_;
}

}  // namespace mj
