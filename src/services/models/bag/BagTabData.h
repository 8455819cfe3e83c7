#pragma once
#include <memory>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// A tab of the bag screen: its id, display order, caption, icon frame and the item types it lists.
class BagTabData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "BagTabData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a table row; none for no row.
  static std::shared_ptr<BagTabData> create(const pf::Table& row) { return ModelBase::create<BagTabData>(row); }

  int getTId() const { return intValue(getField("tid")); }
  void setTId(int value) { setField("tid", value); }
  int getSeq() const { return intValue(getField("seq")); }
  void setSeq(int value) { setField("seq", value); }
  const std::string& getName() const { return textValue(getField("name")); }
  void setName(const std::string& value) { setField("name", value); }
  // The item types listed; null when the row gives none.
  const pf::Table& getTypeList() const { return getField("typeList"); }
  void setTypeList(const pf::Table& types) { setField("typeList", types); }
  const std::string& getImage() const { return textValue(getField("image")); }
  void setImage(const std::string& value) { setField("image", value); }

  pf::Table toTable() const override { return getProperties({"tid", "seq", "name", "image"}); }
  std::string tostring() const override { return "<BagTabData>"; }
};

using BagTabDataPtr = std::shared_ptr<BagTabData>;

}  // namespace mj
