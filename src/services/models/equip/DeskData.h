#pragma once
#include <memory>
#include <string>
#include <optional>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the table-cloth table: the picture behind the hand in the bag and the table-screen
// background. Both are fetched from the resource server; their addresses are worked out once.
class DeskData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "DeskData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a table row; none for no row.
  static std::shared_ptr<DeskData> create(const pf::Table& row) { return ModelBase::create<DeskData>(row); }

  int getId() const { return intValue(getField("id")); }
  const std::string& getSmallImage() const { return textValue(getField("smallImage")); }
  void setSmallImage(const std::string& value) { setField("smallImage", value); }
  const std::string& getBigImage() const { return textValue(getField("bigImage")); }
  void setBigImage(const std::string& value) { setField("bigImage", value); }
  const std::string& getSmallImageUrl() const;
  const std::string& getBigImageUrl() const;

  pf::Table toTable() const override { return getProperties({"id"}); }
  std::string tostring() const override { return "<DeskData>"; }
 private:
  mutable std::optional<std::string> smallImageUrl_;
  mutable std::optional<std::string> bigImageUrl_;
};

using DeskDataPtr = std::shared_ptr<DeskData>;

}  // namespace mj
