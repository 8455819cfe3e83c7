/*
 * Maps the keys of a migration offer to the record's fields through one schema, built on first use
 * and shared by all records.
 */
#include "services/models/customized/CustomizedQianyiInfoData.h"

namespace mj {

const DataSchema& CustomizedQianyiInfoData::schema() {
  using D = CustomizedQianyiInfoData;
  // The keys must match the server's answer and the saved state file, since restoreQianyi() builds
  // the record from both.
  static const DataSchema s = DataSchema("CustomizedQianyiInfoData")
                                  .add("items", &D::items_)
                                  .add("tipUpdateMsg", &D::tipUpdateMsg_)
                                  .add("forceUpdateMsg", &D::forceUpdateMsg_)
                                  .add("qianyiGetAwardMsg", &D::qianyiGetAwardMsg_)
                                  .add("qianyiUrl", &D::qianyiUrl_)
                                  .add("qianyiPackage", &D::qianyiPackage_)
                                  .add("qianyiChannel", &D::qianyiChannel_)
                                  .add("qianyiName", &D::qianyiName_)
                                  .add("force", &D::force_);
  return s;
}

}  // namespace mj
