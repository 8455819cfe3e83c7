#include "services/models/base/DataBase.h"

#include <algorithm>
#include <stdexcept>

#include "services/utils/DebugSwitches.h"
#include "services/utils/LogSecrets.h"

namespace mj {
namespace {

std::function<bool()>& testShowUidReader() {
  static std::function<bool()> reader;
  return reader;
}

}  // namespace

void DataBase::setTestShowUidReader(std::function<bool()> reader) {
  testShowUidReader() = std::move(reader);
}

bool DataBase::hasTestShowUidReader() { return static_cast<bool>(testShowUidReader()); }

void DataBase::build(const pf::Table& table) {
  if (!isTable(table)) {
    setProperties(pf::Table::object());
    return;
  }
  if (!kIsRelease && table.is_object() && table.contains("nickname") && table.contains("uid") &&
      testShowUidReader() && testShowUidReader()()) {
    pf::Table shown = table;
    const pf::Table& uid = table["uid"];
    shown["nickname"] = uid.is_string() ? uid.get<std::string>() : uid.dump();
    setProperties(shown);
    return;
  }
  setProperties(table);
}

DataBase& DataBase::setProperties(const pf::Table& table) {
  if (!isTable(table)) throw std::invalid_argument(getClassName() + ":setProperties() - invalid properties");
  if (table.is_array()) {
    if (table.empty()) return *this;
    // A list has number keys, which no property can take.
    throw std::invalid_argument(getClassName() + ":setProperties() - 1 expected string, actual is number");
  }
  const DataSchema& schema = getSchema();
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (const auto* setter = schema.findSetter(DataSchema::toCamelCase(it.key()))) {
      if (!it.value().is_null()) (*setter)(*this, it.value());
    }
  }
  return *this;
}

pf::Table DataBase::getProperties(const Names& names, const Names& excluded) const {
  pf::Table out = pf::Table::object();
  const DataSchema& schema = getSchema();
  for (const auto& name : names) {
    if (const auto* getter = schema.findGetter(name)) {
      pf::Table value = (*getter)(*this);
      if (!value.is_null()) out[name] = std::move(value);
    }
  }
  for (const auto& name : excluded) out.erase(name);
  return out;
}

pf::Table DataBase::totable(const std::optional<Names>& names, const Names& excluded) const {
  return getProperties(names ? *names : getSchema().getDeclared(), excluded);
}

std::string DataBase::tostring(const std::optional<Names>& names, const Names& excluded) const {
  return totable(names, excluded).dump(-1, ' ', false, pf::Table::error_handler_t::replace);
}

pf::Table DataBase::getLogTable() const {
  if (kIsRelease) return pf::Table{{"cname", getClassName()}};
  return redactSecrets(totable());
}

std::string DataBase::getLogString() const {
  if (kIsRelease) return getClassName();
  return getLogTable().dump(-1, ' ', false, pf::Table::error_handler_t::replace);
}

const pf::Table* DataBase::usableKey(const pf::Table& element, const std::string& keyName) {
  auto key = element.find(keyName);
  if (key == element.end() || key->is_null() || (key->is_boolean() && !key->get<bool>())) return nullptr;
  return &*key;
}

std::vector<std::pair<pf::Table, const pf::Table*>> DataBase::listEntries(const pf::Table& list) {
  std::vector<std::pair<pf::Table, const pf::Table*>> out;
  if (!list.is_array()) return out;  // a map has no list part
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].is_null()) break;  // a gap ends the list
    out.emplace_back(pf::Table(i + 1), &list[i]);
  }
  return out;
}

}  // namespace mj
