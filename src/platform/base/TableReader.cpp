#include "platform/base/TableReader.h"

#include <cstdint>

namespace pf {
namespace {

using Kind = bool (Table::*)() const noexcept;

// The value under the key when it is of the kind; none when it is absent, and the fault
// "<key> is not <kind>" when it is of another kind.
std::optional<Table> ofKind(TableReader& reader, const std::string& key, Kind isKind, const char* kind) {
  std::optional<Table> value = reader.raw(key);
  if (!value || ((*value).*isKind)()) return value;
  reader.fail(key + " is not " + kind);
  return std::nullopt;
}

}  // namespace

TableReader::TableReader(const Table& table, std::string context) : table_(table), context_(std::move(context)) {
  if (!table_.is_object()) fail("the table is not an object");
}

void TableReader::fail(const std::string& what) {
  if (error_.empty()) error_ = context_ + ": " + what;
}

void TableReader::failNested(const std::string& key, const std::string& nestedError) {
  if (error_.empty()) error_ = context_ + "." + key + " > " + nestedError;
}

const Table* TableReader::find(const std::string& key) const {
  const Table& value = field(table_, key);
  return value.is_null() ? nullptr : &value;
}

bool TableReader::has(const std::string& key) const { return find(key) != nullptr; }

bool TableReader::present(const std::string& key) {
  if (has(key)) return true;
  fail(key + " is missing");
  return false;
}

bool TableReader::isWhole(const Table& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  const double d = value.get<double>();
  return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}

std::optional<long long> TableReader::optNumber(const std::string& key) {
  const Table* value = find(key);
  if (!value) return std::nullopt;
  if (!isWhole(*value)) {
    fail(key + " is not a whole number");
    return std::nullopt;
  }
  return value->is_number_float() ? static_cast<long long>(value->get<double>()) : value->get<long long>();
}

long long TableReader::number(const std::string& key, long long def) { return optNumber(key).value_or(def); }

std::optional<int> TableReader::optInteger(const std::string& key) {
  std::optional<long long> n = optNumber(key);
  if (!n) return std::nullopt;
  if (*n < INT32_MIN || *n > INT32_MAX) {
    fail(key + " is out of range");
    return std::nullopt;
  }
  return static_cast<int>(*n);
}

int TableReader::integer(const std::string& key, int def) { return optInteger(key).value_or(def); }

std::optional<double> TableReader::optReal(const std::string& key) {
  const std::optional<Table> value = ofKind(*this, key, &Table::is_number, "a number");
  return value ? std::optional<double>(value->get<double>()) : std::nullopt;
}

double TableReader::real(const std::string& key, double def) { return optReal(key).value_or(def); }

std::optional<bool> TableReader::optBoolean(const std::string& key) {
  const std::optional<Table> value = ofKind(*this, key, &Table::is_boolean, "a boolean");
  return value ? std::optional<bool>(value->get<bool>()) : std::nullopt;
}

bool TableReader::boolean(const std::string& key, bool def) { return optBoolean(key).value_or(def); }

std::optional<std::string> TableReader::optString(const std::string& key) {
  const std::optional<Table> value = ofKind(*this, key, &Table::is_string, "a text");
  return value ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

std::string TableReader::text(const std::string& key, const std::string& def) { return optString(key).value_or(def); }

const Table* TableReader::list(const std::string& key) {
  const Table* value = find(key);
  if (!value) return nullptr;
  if (value->is_array()) return value;
  // An empty table may come through as an object; it is an empty list.
  if (value->is_object() && value->empty()) return value;
  fail(key + " is not a list");
  return nullptr;
}

std::optional<std::vector<int>> TableReader::intList(const std::string& key) {
  const Table* value = list(key);
  if (!value) return std::nullopt;
  std::vector<int> out;
  for (const auto& element : *value) {
    if (!isWhole(element) || std::fabs(element.get<double>()) > INT32_MAX) {
      fail(key + " holds an element that is not a whole number");
      return std::nullopt;
    }
    out.push_back(static_cast<int>(element.get<double>()));
  }
  return out;
}

std::optional<Table> TableReader::object(const std::string& key) {
  return ofKind(*this, key, &Table::is_object, "a table");
}

std::optional<std::vector<Table>> TableReader::objectList(const std::string& key) {
  const Table* value = list(key);
  if (!value) return std::nullopt;
  std::vector<Table> out;
  for (const auto& element : *value) {
    if (!element.is_object()) {
      fail(key + " holds an element that is not a table");
      return std::nullopt;
    }
    out.push_back(element);
  }
  return out;
}

std::optional<Table> TableReader::raw(const std::string& key) {
  const Table* value = find(key);
  if (!value) return std::nullopt;
  return *value;
}

int TableReader::requireInteger(const std::string& key) { return present(key) ? integer(key) : 0; }

double TableReader::requireReal(const std::string& key) { return present(key) ? real(key) : 0; }

std::string TableReader::requireString(const std::string& key) { return present(key) ? text(key) : std::string(); }

const Table& TableReader::field(const Table& table, std::string_view key) {
  static const Table none;
  if (!table.is_object()) return none;
  const auto it = table.find(key);
  return it == table.end() ? none : *it;
}

std::optional<std::vector<int>> TableReader::numberList(const Table& table, std::string_view key) {
  const Table& value = field(table, key);
  if (!value.is_array()) return std::nullopt;
  std::vector<int> out;
  for (const Table& element : value) {
    if (const std::optional<int> n = as<int>(element)) out.push_back(*n);
  }
  return out;
}

const Table& TableReader::asList(const Table& value) {
  static const Table empty = Table::array();
  return value.is_array() ? value : empty;
}

bool TableReader::isFilled(const Table& table, std::string_view key) {
  const Table& value = field(table, key);
  return !value.is_null() && !(value.is_object() && value.empty());
}

std::optional<int> TableReader::asWhole(const Table& value) {
  if (!value.is_number_integer()) return std::nullopt;
  return as<int>(value);
}

}  // namespace pf
