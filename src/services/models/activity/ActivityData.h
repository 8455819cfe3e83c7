#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// One activity of the activity list: id, name, icon, period, and whether it shows a red point.
class ActivityData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ActivityData"; }
  const Schema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<ActivityData> create(const pf::Table& table) {
    return table.is_object() ? ModelBase::create<ActivityData>(table) : nullptr;
  }

  int getId() const { return static_cast<int>(pf::TableReader::valueOr(getField("id"), 0LL)); }
  std::string getName() const { return pf::TableReader::valueOr(getField("name"), ""); }
  std::string getIcon() const { return pf::TableReader::valueOr(getField("icon"), ""); }
  long long getBeginTime() const { return pf::TableReader::valueOr(getField("beginTime"), 0LL); }
  long long getEndTime() const { return pf::TableReader::valueOr(getField("endTime"), 0LL); }
  bool getHasRedPoint() const { return getField("hasRedPoint") == true; }
};

using ActivityDataPtr = std::shared_ptr<ActivityData>;

}  // namespace mj
