/*
 * Describes a table-cloth row and derives its two image addresses on first request, keeping them
 * in the record.
 */
#include "services/models/equip/DeskData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& DeskData::schema() {
  static const Schema fields = {{"id", "number", 0},
                                {"smallImage", "string", nullptr},
                                {"bigImage", "string", nullptr}};
  return fields;
}

const std::string& DeskData::getSmallImageUrl() const {
  // The address is not derived again, so setSmallImage() has an effect here only before the first
  // call.
  if (!smallImageUrl_) smallImageUrl_ = NetImageUrl(getSmallImage());
  return *smallImageUrl_;
}

const std::string& DeskData::getBigImageUrl() const {
  if (!bigImageUrl_) bigImageUrl_ = NetImageUrl(getBigImage());
  return *bigImageUrl_;
}

}  // namespace mj
