#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace pf {

// The columns a row of a data table must have: each column's type, whether it may be left out,
// the range of a number, and an optional check of its own. Messages name the column and show the
// refused value in short form.
class TableSchema {
 public:
  enum class Type { Integer, Number, Text, Bool, List, Map, Any };
  struct Column {
    std::string name;
    Type type = Type::Any;
    bool required = true;
    // Numbers outside [min, max] are refused; the default is the range of an int, which is what
    // readers convert whole numbers to.
    double min = std::numeric_limits<int>::min();
    double max = std::numeric_limits<int>::max();
    // What else is wrong with a value of the right type ("" when sound).
    std::function<std::string(const Table&)> check = nullptr;
  };

  TableSchema() = default;
  explicit TableSchema(std::vector<Column> columns) : columns_(std::move(columns)) {}

  // What is wrong with one row, or "" when it is sound: the first column that is missing, of the
  // wrong type or out of range.
  std::string rowProblem(const Table& row) const;
  // What is wrong with one value of that column ("must be a text, found 5"), or "".
  static std::string valueProblem(const Column& column, const Table& value);
  static const char* typeName(Type type);

  const std::vector<Column>& columns() const { return columns_; }

 private:
  std::vector<Column> columns_;
};

}  // namespace pf
