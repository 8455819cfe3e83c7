#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// One daily task. A record of the task table carries everything but the day's state; a record of
// the server's list carries only id, progress and whether today's reward has been claimed (done).
class TaskData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "TaskData"; }
  const Schema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<TaskData> create(const pf::Table& table) {
    return table.is_object() ? ModelBase::create<TaskData>(table) : nullptr;
  }

  int getId() const { return number("id"); }
  int getProgress() const { return number("progress"); }
  void setProgress(int progress) { setField("progress", progress); }
  bool getIsDone() const { return getField("done") == true; }
  void setIsDone(bool done) { setField("done", done); }
  bool getIsSpecial() const { return getField("isSpecial") == true; }
  const std::string& getContent() const { return text("content"); }
  int getMaxProgress() const { return number("maxProgress"); }
  int getActionId() const { return number("actionId"); }
  int getWeight() const { return number("weight"); }
  const std::string& getIcon() const { return text("icon"); }
  const std::string& getMode() const { return text("mode"); }
  const std::string& getTaskContent() const { return text("taskContent"); }

  // The icon's address on the resource server, no default picture.
  const std::string& getIconUrl();
  // The reward items; empty when the record lists none.
  const std::vector<ItemDataPtr>& getItemDataArr();
  // The jump's parameters as the table gives them.
  const pf::Table& getParamsTable() const { return getField("params"); }

  // {id, progress, done}, and that as JSON text.
  pf::Table toTable() const override;
  std::string tostring() const override { return tableText(); }

 private:
  int number(const char* name) const { return static_cast<int>(pf::TableReader::valueOr(getField(name), 0LL)); }
  const std::string& text(const char* name) const;

  std::optional<std::string> iconUrl_;
  std::optional<std::vector<ItemDataPtr>> items_;
};

using TaskDataPtr = std::shared_ptr<TaskData>;

}  // namespace mj
