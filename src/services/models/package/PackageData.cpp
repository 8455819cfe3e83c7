/*
 * Extends the goods schema with the package's own fields and resolves its two image names to URLs
 * on demand.
 */
#include "services/models/package/PackageData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const DataSchema& PackageData::schema() {
  // Starting from the goods schema keeps the inherited fields in the package's schema.
  static const DataSchema s = DataSchema("PackageData", GoodsData::schema())
                                  .add("packageDesc", &PackageData::packageDesc_)
                                  .add("packageGiftDesc", &PackageData::packageGiftDesc_)
                                  .add("times", &PackageData::times_)
                                  .add("nameImg", &PackageData::nameImg_)
                                  .add("infoImg", &PackageData::infoImg_);
  return s;
}

const std::string& PackageData::getNameImageUrl() const {
  // The optional tells "not resolved yet" from a resolved but empty URL; being mutable, it can be
  // filled in a const getter.
  if (!nameImageUrl_) nameImageUrl_ = NetImageUrl(nameImg_);
  return *nameImageUrl_;
}

const std::string& PackageData::getInfoImageUrl() const {
  if (!infoImageUrl_) infoImageUrl_ = NetImageUrl(infoImg_);
  return *infoImageUrl_;
}

}  // namespace mj
