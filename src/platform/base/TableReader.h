#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Table.h"

namespace pf {

// Reads the fields of one record's table and checks them as it goes. Tables arrive from the
// server, from stored files and from data tables: a field of the wrong type, or a required field
// left out, makes the whole record refused. The first fault is kept as the error text, with the
// key and what was wrong ("SeatOutData: card is not a whole number"). An optional field that is
// absent or null takes its default.
//
// The static accessors read one field without reporting, for tables whose faults nobody answers
// for: the value when the table is a map and the field holds that kind of value, else none (or
// the fallback).
class TableReader {
 public:
  TableReader(const Table& table, std::string context);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Records a fault found by the caller; keeps the first one.
  void fail(const std::string& what);
  // Prefixes a nested record's error with the key it sits under.
  void failNested(const std::string& key, const std::string& nestedError);

  bool has(const std::string& key) const;
  // A whole number (integral value).
  long long number(const std::string& key, long long def = 0);
  std::optional<long long> optNumber(const std::string& key);
  int integer(const std::string& key, int def = 0);
  std::optional<int> optInteger(const std::string& key);
  // Any number.
  double real(const std::string& key, double def = 0);
  std::optional<double> optReal(const std::string& key);
  bool boolean(const std::string& key, bool def = false);
  std::optional<bool> optBoolean(const std::string& key);
  std::string text(const std::string& key, const std::string& def = "");
  std::optional<std::string> optString(const std::string& key);
  // A list of whole numbers; an empty object counts as an empty list.
  std::optional<std::vector<int>> intList(const std::string& key);
  // An object (a nested record's table).
  std::optional<Table> object(const std::string& key);
  // A list of objects.
  std::optional<std::vector<Table>> objectList(const std::string& key);
  // Any value, kept as it came.
  std::optional<Table> raw(const std::string& key);

  // Required fields: absent or null is the fault "<key> is missing", and the value is the default.
  int requireInteger(const std::string& key);
  double requireReal(const std::string& key);
  std::string requireString(const std::string& key);

  // A record of class T read from the table with T::readTable(TableReader&): none for an absent
  // table, the error text for a table with a fault.
  template <class T>
  static Result<std::shared_ptr<T>> build(const Table& table, const std::string& context);

  // The field's value; null when the table is no map or has no such field.
  static const Table& field(const Table& table, std::string_view key);
  // The value as T (bool, text, a number type or Table). A number becomes a number type when it
  // fits in it; a fraction read as a whole type is cut towards zero.
  template <class T>
  static std::optional<T> as(const Table& value);
  // A whole number in the range of an int; a number with a fraction part is none.
  static std::optional<int> asWhole(const Table& value);
  template <class T>
  static T valueOr(const Table& value, T fallback) {
    return as<T>(value).value_or(std::move(fallback));
  }
  static std::string valueOr(const Table& value, const char* fallback) { return valueOr<std::string>(value, fallback); }
  template <class T>
  static std::optional<T> fieldAs(const Table& table, std::string_view key) {
    return as<T>(field(table, key));
  }
  template <class T>
  static T fieldOr(const Table& table, std::string_view key, T fallback) {
    return valueOr(field(table, key), std::move(fallback));
  }
  static std::string fieldOr(const Table& table, std::string_view key, const char* fallback) {
    return valueOr<std::string>(field(table, key), fallback);
  }
  // The numbers of a list field as ints (as `as` reads them), other entries skipped; none when the
  // field is no list.
  static std::optional<std::vector<int>> numberList(const Table& table, std::string_view key);
  // The value when it is a list, else an empty list: lists from a peer are walked without checks.
  static const Table& asList(const Table& value);
  static const Table& listField(const Table& table, std::string_view key) { return asList(field(table, key)); }
  static std::optional<int> wholeField(const Table& table, std::string_view key) { return asWhole(field(table, key)); }
  static int wholeOr(const Table& table, std::string_view key, int fallback) {
    return wholeField(table, key).value_or(fallback);
  }
  // The field holds something: neither null (or absent) nor an empty map. Answers with an empty
  // `data` carry nothing to show.
  static bool isFilled(const Table& table, std::string_view key);

 private:
  const Table* find(const std::string& key) const;
  static bool isWhole(const Table& value);
  // The list under the key, or none; a value that is neither a list nor an empty object fails.
  const Table* list(const std::string& key);
  bool present(const std::string& key);

  const Table& table_;
  std::string context_;
  std::string error_;
};

template <class T>
Result<std::shared_ptr<T>> TableReader::build(const Table& table, const std::string& context) {
  if (table.is_null()) return Result<std::shared_ptr<T>>::success(nullptr);
  TableReader reader(table, context);
  auto record = std::make_shared<T>();
  record->readTable(reader);
  if (reader.ok()) return Result<std::shared_ptr<T>>::success(std::move(record));
  return Result<std::shared_ptr<T>>::failure(reader.error());
}

template <class T>
std::optional<T> TableReader::as(const Table& value) {
  if constexpr (std::is_same_v<T, Table>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return std::nullopt;
    return value.get<T>();
  } else {
    static_assert(std::is_integral_v<T>, "TableReader reads bools, texts, numbers and tables");
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
      return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
      } else {
        if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
          return std::nullopt;
      }
      return static_cast<T>(v);
    }
    if (!value.is_number_float()) return std::nullopt;
    // Beyond the type's range the cut would be undefined, so such a number is none.
    const double v = std::trunc(value.get<double>());
    const double top = std::ldexp(1.0, Limits::digits);
    if (!(v < top && v >= (std::is_signed_v<T> ? -top : 0.0))) return std::nullopt;
    return static_cast<T>(v);
  }
}

}  // namespace pf
