#pragma once
#include <cstdint>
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

  // A number that no earlier content of any record has had: it changes with each change of the
  // fields (and of a record class's own content, where the class calls touch), and a copy shares
  // it only while both hold the same content.
  std::uint64_t getRevision() const { return revision_; }

 protected:
  const pf::Table& getField(const std::string& name) const;
  void setField(const std::string& name, pf::Table value) {
    values_[name] = std::move(value);
    touch();
  }
  // Record classes call it when they change content of their own beside the fields.
  void touch() { revision_ = nextRevision(); }
  // JSON text of the record's toTable, for classes that override tostring.
  std::string tableText() const;

 private:
  static std::uint64_t nextRevision();

  pf::Table values_ = pf::Table::object();
  std::uint64_t revision_ = nextRevision();
};

}  // namespace mj
