#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// One loading tip: its row id and its sentence.
class TipData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<TipData> create(const pf::Table& table) { return DataBase::create<TipData>(table); }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  const std::string& getContent() const { return content_; }
  void setContent(std::string content) { content_ = std::move(content); }

 private:
  int id_ = 0;
  std::string content_;
};

using TipDataPtr = std::shared_ptr<TipData>;

}  // namespace mj
