#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// The state of one daily task: id, progress and whether it is done.
class TaskData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "TaskData"; }
  const Schema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<TaskData> create(const pf::Table& table) {
    return table.is_object() ? ModelBase::create<TaskData>(table) : nullptr;
  }

  int getId() const { return static_cast<int>(pf::TableReader::valueOr(getField("id"), 0LL)); }
  int getProgress() const { return static_cast<int>(pf::TableReader::valueOr(getField("progress"), 0LL)); }
  bool getIsDone() const { return getField("done") == true; }
};

using TaskDataPtr = std::shared_ptr<TaskData>;

}  // namespace mj
