#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "services/models/base/TableValues.h"
#include "platform/base/Table.h"

namespace mj {

// The notice board's current notice: id, kind (`model`), text, button title and button action.
class NoticeData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "NoticeData"; }
  const Schema& getSchema() const override { return schema(); }
  // A record with defaults for an answer that lacks the fields; none only without a table.
  static std::shared_ptr<NoticeData> create(const pf::Table& table) {
    return table.is_object() ? ModelBase::create<NoticeData>(table) : nullptr;
  }

  int getId() const { return static_cast<int>(numberValue(getField("id"))); }
  int getModel() const { return static_cast<int>(numberValue(getField("model"))); }
  std::string getContent() const { return textValue(getField("content")); }
  std::string getBtnTitle() const { return textValue(getField("btnTitle")); }
  std::string getActionInfo() const { return textValue(getField("actionInfo")); }
};

using NoticeDataPtr = std::shared_ptr<NoticeData>;

}  // namespace mj
