#include "platform/base/TableSchema.h"

#include <cmath>

#include "platform/base/Json.h"

namespace pf {
namespace {

bool hasType(const Table& value, TableSchema::Type type) {
  switch (type) {
    case TableSchema::Type::Integer: return value.is_number_integer();
    case TableSchema::Type::Number: return value.is_number();
    case TableSchema::Type::Text: return value.is_string();
    case TableSchema::Type::Bool: return value.is_boolean();
    case TableSchema::Type::List: return value.is_array();
    case TableSchema::Type::Map: return value.is_object();
    case TableSchema::Type::Any: return true;
  }
  return false;
}

// Whole numbers are compared without a round trip through int, so that a huge unsigned value is
// never taken for a negative one.
bool inRange(const Table& value, double min, double max) {
  long double v = 0;
  if (value.is_number_unsigned()) v = static_cast<long double>(value.get<std::uint64_t>());
  else if (value.is_number_integer()) v = static_cast<long double>(value.get<std::int64_t>());
  else v = value.get<double>();
  return v >= min && v <= max;
}

std::string numberText(double v) {
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
  return dumpJson(Table(v));
}

}  // namespace

const char* TableSchema::typeName(Type type) {
  switch (type) {
    case Type::Integer: return "a whole number";
    case Type::Number: return "a number";
    case Type::Text: return "a text";
    case Type::Bool: return "true or false";
    case Type::List: return "a list";
    case Type::Map: return "a map";
    case Type::Any: return "a value";
  }
  return "a value";
}

std::string TableSchema::valueProblem(const Column& column, const Table& value) {
  if (!hasType(value, column.type)) {
    return std::string("must be ") + typeName(column.type) + ", found " + jsonSummary(value);
  }
  if (value.is_number() && (column.type == Type::Integer || column.type == Type::Number) &&
      !inRange(value, column.min, column.max)) {
    return "must be from " + numberText(column.min) + " to " + numberText(column.max) + ", found " + jsonSummary(value);
  }
  return column.check ? column.check(value) : "";
}

std::string TableSchema::rowProblem(const Table& row) const {
  if (!row.is_object()) return "is not a map of columns";
  for (const auto& column : columns_) {
    auto it = row.find(column.name);
    if (it == row.end() || it->is_null()) {
      if (column.required) return "column \"" + column.name + "\" is missing";
      continue;
    }
    const std::string problem = valueProblem(column, *it);
    if (!problem.empty()) return "column \"" + column.name + "\" " + problem;
  }
  return "";
}

}  // namespace pf
