/*
 * Pairs each table key of a chat record with its member in one schema, built on the first call and
 * shared afterwards.
 */
#include "app/models/chat/ChatData.h"

namespace mj {

const DataSchema& ChatData::schema() {
  static const DataSchema s = DataSchema("ChatData")
                                  .add("type", &ChatData::type_)
                                  .add("tagId", &ChatData::tagId_)
                                  .add("content", &ChatData::content_);
  return s;
}

}  // namespace mj
