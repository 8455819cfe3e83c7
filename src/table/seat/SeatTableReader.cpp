/*
 * Reads typed values out of one table and remembers the first fault instead of stopping at it. The
 * getters reach the table through find, which treats null as absent, then check the type and call
 * fail on a mismatch. A faulty value comes back as none or the default, just like an absent one,
 * so a caller must look at ok() after reading before it uses the record, as build does.
 */
#include "table/seat/SeatTableReader.h"

#include <cmath>
#include <cstdint>

#include "rules/mahjongLogic/CardConfig.h"

namespace mj {

// The table is held by reference and must outlive the reader. After a non-object is refused here
// the getters can still be called: find then gives nothing and they fall back to their defaults.
SeatTableReader::SeatTableReader(const pf::Table& table, std::string className)
    : table_(table), className_(std::move(className)) {
  if (!table_.is_object()) fail("the table is not an object");
}

void SeatTableReader::fail(const std::string& what) {
  if (error_.empty()) error_ = className_ + ": " + what;
}

void SeatTableReader::failNested(const std::string& key, const std::string& nestedError) {
  if (error_.empty()) error_ = className_ + "." + key + " > " + nestedError;
}

const pf::Table* SeatTableReader::find(const std::string& key) const {
  if (!table_.is_object()) return nullptr;
  auto it = table_.find(key);
  if (it == table_.end() || it->is_null()) return nullptr;
  return &*it;
}

bool SeatTableReader::has(const std::string& key) const { return find(key) != nullptr; }

// A float counts when it has no fraction: 3.0 passes, 3.5 does not. The bound lies below 2^53,
// where a double still holds each whole number exactly, so the later casts lose nothing.
bool SeatTableReader::isWhole(const pf::Table& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  const double d = value.get<double>();
  return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}

bool SeatTableReader::isTileId(int id) { return CardConfig::getRowWithId(id) != nullptr; }

std::optional<long long> SeatTableReader::optNumber(const std::string& key) {
  const pf::Table* value = find(key);
  if (!value) return std::nullopt;
  if (!isWhole(*value)) {
    fail(key + " is not a whole number");
    return std::nullopt;
  }
  return value->is_number_float() ? static_cast<long long>(value->get<double>())
                                  : value->get<long long>();
}

long long SeatTableReader::number(const std::string& key, long long def) {
  return optNumber(key).value_or(def);
}

std::optional<int> SeatTableReader::optInteger(const std::string& key) {
  std::optional<long long> n = optNumber(key);
  if (!n) return std::nullopt;
  // Checked before the cast, which would otherwise turn a too large number into a different int
  // without any fault.
  if (*n < INT32_MIN || *n > INT32_MAX) {
    fail(key + " is out of range");
    return std::nullopt;
  }
  return static_cast<int>(*n);
}

int SeatTableReader::integer(const std::string& key, int def) {
  return optInteger(key).value_or(def);
}

std::optional<bool> SeatTableReader::optBoolean(const std::string& key) {
  const pf::Table* value = find(key);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) {
    fail(key + " is not a boolean");
    return std::nullopt;
  }
  return value->get<bool>();
}

bool SeatTableReader::boolean(const std::string& key, bool def) {
  return optBoolean(key).value_or(def);
}

std::optional<std::string> SeatTableReader::optString(const std::string& key) {
  const pf::Table* value = find(key);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    fail(key + " is not a text");
    return std::nullopt;
  }
  return value->get<std::string>();
}

int SeatTableReader::tile(const std::string& key) {
  const int id = integer(key);
  // An unknown id is recorded as a fault yet still returned; 0 passes without a lookup.
  if (id != 0 && !isTileId(id)) fail(key + " holds the unknown tile id " + std::to_string(id));
  return id;
}

const pf::Table* SeatTableReader::list(const std::string& key) {
  const pf::Table* value = find(key);
  if (!value) return nullptr;
  if (value->is_array()) return value;
  // An empty table may come through as an object; it is an empty list.
  if (value->is_object() && value->empty()) return value;
  fail(key + " is not a list");
  return nullptr;
}

std::optional<std::vector<int>> SeatTableReader::intList(const std::string& key) {
  const pf::Table* value = list(key);
  if (!value) return std::nullopt;
  std::vector<int> out;
  for (const auto& element : *value) {
    // isWhole comes first, so the conversion to double only meets numbers. A single bad element
    // refuses the whole list.
    if (!isWhole(element) || std::fabs(element.get<double>()) > INT32_MAX) {
      fail(key + " holds an element that is not a whole number");
      return std::nullopt;
    }
    out.push_back(static_cast<int>(element.get<double>()));
  }
  return out;
}

std::optional<std::vector<int>> SeatTableReader::tileList(const std::string& key, bool allowHidden) {
  std::optional<std::vector<int>> ids = intList(key);
  if (!ids) return std::nullopt;
  for (int id : *ids) {
    // With allowHidden, 0 and negative ids skip the lookup but stay in the result, so the list
    // keeps its length and positions.
    if (allowHidden && id <= 0) continue;
    if (!isTileId(id)) {
      fail(key + " holds the unknown tile id " + std::to_string(id));
      return std::nullopt;
    }
  }
  return ids;
}

std::optional<pf::Table> SeatTableReader::object(const std::string& key) {
  const pf::Table* value = find(key);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    fail(key + " is not a table");
    return std::nullopt;
  }
  return *value;
}

std::optional<std::vector<pf::Table>> SeatTableReader::objectList(const std::string& key) {
  const pf::Table* value = list(key);
  if (!value) return std::nullopt;
  std::vector<pf::Table> out;
  for (const auto& element : *value) {
    if (!element.is_object()) {
      fail(key + " holds an element that is not a table");
      return std::nullopt;
    }
    out.push_back(element);
  }
  return out;
}

// Checks no type and so never records a fault; a null value still reads as absent.
std::optional<pf::Table> SeatTableReader::raw(const std::string& key) {
  const pf::Table* value = find(key);
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace mj
