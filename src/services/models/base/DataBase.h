#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/DataSchema.h"
#include "platform/base/Table.h"

namespace mj {

// Base of the records built from plain tables. A record class declares its properties in a static
// DataSchema (fields x_, accessors getX/setX); building from a table maps each key from snake case
// to camel case and calls the matching setter, skipping keys without one.
//
//   class FriendData : public DataBase {
//    public:
//     static const DataSchema& schema() {
//       static const DataSchema s = DataSchema("FriendData").add("uid", &FriendData::uid_);
//       return s;
//     }
//     const DataSchema& getSchema() const override { return schema(); }
//     ...
//    private:
//     int uid_ = 0;
//   };
class DataBase {
 public:
  using Names = std::vector<std::string>;

  virtual ~DataBase() = default;
  virtual const DataSchema& getSchema() const = 0;
  const std::string& getClassName() const { return getSchema().getClassName(); }

  // Fills the record from a table (a value that is not a table counts as an empty one).
  void build(const pf::Table& table);
  DataBase& setProperties(const pf::Table& table);

  pf::Table getProperties(const Names& names, const Names& excluded = {}) const;
  pf::Table totable(const std::optional<Names>& names = std::nullopt, const Names& excluded = {}) const;
  std::string tostring(const std::optional<Names>& names = std::nullopt,
                       const Names& excluded = {}) const;
  // Forms for logs: the class name alone in release builds; never a password, token or secret.
  pf::Table getLogTable() const;
  std::string getLogString() const;

  // A new record, or none when the value is not a table.
  template <class T>
  static std::shared_ptr<T> create(const pf::Table& table);
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> createDataArrWithList(const pf::Table& list);
  template <class T>
  static std::optional<std::map<pf::Table, std::shared_ptr<T>>> createDataDictWithList(
      const pf::Table& list, const std::string& keyName);
  template <class T>
  static std::optional<std::map<pf::Table, std::shared_ptr<T>>> createDataDictWithMap(
      const pf::Table& map);

  // Developer builds can show uids in place of nicknames (the persisted "testShowUid" value).
  static void setTestShowUidReader(std::function<bool()> reader);
  static bool hasTestShowUidReader();

 private:
  static bool isTable(const pf::Table& value) { return value.is_object() || value.is_array(); }
  // The element's key field, none when it is missing or false.
  static const pf::Table* usableKey(const pf::Table& element, const std::string& keyName);
  // The entries of a list in order up to the first gap, as (key, value).
  static std::vector<std::pair<pf::Table, const pf::Table*>> listEntries(const pf::Table& list);
};

template <class T>
std::shared_ptr<T> DataBase::create(const pf::Table& table) {
  if (!isTable(table)) return nullptr;
  auto record = std::make_shared<T>();
  record->build(table);
  return record;
}

template <class T>
std::optional<std::vector<std::shared_ptr<T>>> DataBase::createDataArrWithList(const pf::Table& list) {
  if (!isTable(list)) return std::nullopt;
  std::vector<std::shared_ptr<T>> out;
  for (const auto& [key, value] : listEntries(list)) {
    if (auto record = create<T>(*value)) out.push_back(record);
  }
  return out;
}

template <class T>
std::optional<std::map<pf::Table, std::shared_ptr<T>>> DataBase::createDataDictWithList(
    const pf::Table& list, const std::string& keyName) {
  if (!isTable(list)) return std::nullopt;
  std::map<pf::Table, std::shared_ptr<T>> out;
  for (const auto& [index, value] : listEntries(list)) {
    if (!value->is_object()) continue;
    const pf::Table* key = usableKey(*value, keyName);
    if (!key) continue;
    if (auto record = create<T>(*value)) out.insert_or_assign(*key, record);
  }
  return out;
}

template <class T>
std::optional<std::map<pf::Table, std::shared_ptr<T>>> DataBase::createDataDictWithMap(
    const pf::Table& map) {
  if (!isTable(map)) return std::nullopt;
  std::map<pf::Table, std::shared_ptr<T>> out;
  if (map.is_object()) {
    for (auto it = map.begin(); it != map.end(); ++it) {
      if (auto record = create<T>(it.value())) out.insert_or_assign(pf::Table(it.key()), record);
    }
  } else {
    for (std::size_t i = 0; i < map.size(); ++i) {
      if (auto record = create<T>(map[i])) out.insert_or_assign(pf::Table(i + 1), record);
    }
  }
  return out;
}

}  // namespace mj
