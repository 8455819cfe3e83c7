#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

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

  int getId() const { return static_cast<int>(pf::TableReader::valueOr(getField("id"), 0LL)); }
  int getModel() const { return static_cast<int>(pf::TableReader::valueOr(getField("model"), 0LL)); }
  std::string getContent() const { return pf::TableReader::valueOr(getField("content"), ""); }
  std::string getBtnTitle() const { return pf::TableReader::valueOr(getField("btnTitle"), ""); }
  std::string getActionInfo() const { return pf::TableReader::valueOr(getField("actionInfo"), ""); }
};

using NoticeDataPtr = std::shared_ptr<NoticeData>;

}  // namespace mj
