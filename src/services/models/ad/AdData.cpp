/*
 * Adds picture and show limit to the goods schema and works out the picture's address on first
 * use.
 */
#include "services/models/ad/AdData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const DataSchema& AdData::schema() {
  static const DataSchema s =
      DataSchema("AdData", GoodsData::schema()).add("image", &AdData::image_).add("times", &AdData::times_);
  return s;
}

const std::string& AdData::getImageUrl() const {
  // The cached address holds until setImage clears it.
  if (!imageUrl_) imageUrl_ = NetImageUrl(image_.empty() ? std::optional<std::string>() : image_, "icon_d_load.png");
  return *imageUrl_;
}

}  // namespace mj
