#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// Base of the schema records: a class declares typed fields with defaults; building from a table
// takes each field from the table's entry of the same name, or the default when the table has none
// or holds another type. Record classes write their own getters over getField.
class ModelBase {
 public:
  struct Field {
    std::string name;
    std::string type;  // "number", "string", "boolean" or "table"
    pf::Table defaultValue;
  };
  using Schema = std::vector<Field>;

  virtual ~ModelBase() = default;
  virtual const char* getClassName() const = 0;
  virtual const Schema& getSchema() const = 0;

  void build(const pf::Table& table);

  pf::Table getId() const { return getField("id"); }
  pf::Table getProperties(const std::vector<std::string>& names) const;

  // The persisted or logged form: the base gives {name: class name}, record classes override it.
  virtual pf::Table toTable() const { return pf::Table{{"name", getClassName()}}; }
  virtual std::string tostring() const { return getClassName(); }
  // Log forms: the base forms in release builds, whatever the class overrides; secrets hidden.
  pf::Table getTable() const;
  std::string getString() const;

  // A new record built from the table; none only when there is no table at all.
  template <class T>
  static std::shared_ptr<T> create(const pf::Table& table) {
    if (table.is_null()) return nullptr;
    auto record = std::make_shared<T>();
    record->build(table);
    return record;
  }

  // A schema copied from a base's, with fields added or replaced.
  static Schema extend(Schema base, const Schema& fields);

 protected:
  const pf::Table& getField(const std::string& name) const;
  void setField(const std::string& name, pf::Table value) { values_[name] = std::move(value); }
  // A field read as its type: 0, false or "" when it holds no value of that type.
  int intField(const std::string& name) const;
  long long wideField(const std::string& name) const;
  bool flagField(const std::string& name) const;
  const std::string& textField(const std::string& name) const;
  // JSON text of the record's toTable, for classes that override tostring.
  std::string tableText() const;

 private:
  pf::Table values_ = pf::Table::object();
};

}  // namespace mj
