#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// The notice board's current notice: id, show mode (`model`), the page as JSON text (`content`),
// the button's title and the button's action as JSON text (`actionInfo`, {id, params}). Both texts
// are decoded when the notice is built; a text that is not JSON is logged and stays undecoded.
class NoticeData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "NoticeData"; }
  const Schema& getSchema() const override { return schema(); }
  // A record with defaults for an answer that lacks the fields; none only without a table.
  static std::shared_ptr<NoticeData> create(const pf::Table& table);

  // {content}.
  pf::Table toTable() const override { return pf::Table{{"content", getContent()}}; }
  // Every field, the form the notice dialog is opened with.
  pf::Table toRecordTable() const;

  int getId() const { return static_cast<int>(pf::TableReader::valueOr(getField("id"), 0LL)); }
  bool hasModel() const { return getField("model").is_number(); }
  int getModel() const { return static_cast<int>(pf::TableReader::valueOr(getField("model"), 0LL)); }
  std::string getContent() const { return pf::TableReader::valueOr(getField("content"), ""); }
  std::string getBtnTitle() const { return pf::TableReader::valueOr(getField("btnTitle"), ""); }
  std::string getActionInfo() const { return pf::TableReader::valueOr(getField("actionInfo"), ""); }
  // The decoded page and action; null when absent or not JSON.
  const pf::Table& getContentTable() const { return contentTable_; }
  const pf::Table& getActionInfoTable() const { return actionInfoTable_; }

 private:
  pf::Table contentTable_;
  pf::Table actionInfoTable_;
};

using NoticeDataPtr = std::shared_ptr<NoticeData>;

}  // namespace mj
