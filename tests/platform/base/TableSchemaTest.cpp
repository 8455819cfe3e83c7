/*
 * Checks rows against one schema and compares the text of the problem found, so the wording of the
 * messages is pinned along with the rules. An empty text stands for a row that passes.
 */
#include "platform/base/TableSchema.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Type = pf::TableSchema::Type;

TEST(TableSchema, ValuesOfTheWrongTypeOrOutOfRangeAreNamedByColumn) {
  // The Number column gives no range, yet 3e9 is refused below with the 32-bit integer limits, so
  // those are the default bounds. The 0, 0 on the list only fills the range places before the
  // check function, whose non-empty answer becomes the end of the message.
  const pf::TableSchema schema({{"id", Type::Integer, true, 1, 999},
                                {"weight", Type::Integer, false, 0, 100},
                                {"k", Type::Number, false},
                                {"name", Type::Text, false},
                                {"on", Type::Bool, false},
                                {"list", Type::List, false, 0, 0,
                                 [](const pf::Table& v) { return v.empty() ? "must not be empty" : ""; }}});
  struct Case {
    pf::Table row;
    std::string problem;
  };
  // The huge values guard against narrowing. In a signed 64-bit integer 18446744073709551615 would
  // become -1, and in 32 bits 3000000000 would become -1294967296, so the message would show a
  // number that the row never held.
  const std::vector<Case> cases = {
      {{{"id", 1}}, ""},
      {{{"id", 999}, {"weight", 0}, {"k", -1.5}, {"name", "x"}, {"on", true}, {"list", pf::Table::array({1})}}, ""},
      {{{"id", 1}, {"name", nullptr}}, ""},  // null counts as left out
      {{{"name", "x"}}, "column \"id\" is missing"},
      {{{"id", "1"}}, "column \"id\" must be a whole number, found \"1\""},
      {{{"id", 1.5}}, "column \"id\" must be a whole number, found 1.5"},
      {{{"id", 0}}, "column \"id\" must be from 1 to 999, found 0"},
      {{{"id", 18446744073709551615ull}}, "column \"id\" must be from 1 to 999, found 18446744073709551615"},
      {{{"id", -9223372036854775807ll}}, "column \"id\" must be from 1 to 999, found -9223372036854775807"},
      {{{"id", 1}, {"weight", 3000000000ll}}, "column \"weight\" must be from 0 to 100, found 3000000000"},
      {{{"id", 1}, {"weight", -1}}, "column \"weight\" must be from 0 to 100, found -1"},
      {{{"id", 1}, {"k", 3e9}}, "column \"k\" must be from -2147483648 to 2147483647, found 3000000000.0"},
      {{{"id", 1}, {"name", 5}}, "column \"name\" must be a text, found 5"},
      {{{"id", 1}, {"on", "yes"}}, "column \"on\" must be true or false, found \"yes\""},
      {{{"id", 1}, {"list", pf::Table{{"a", 1}}}}, "column \"list\" must be a list, found a map of 1"},
      {{{"id", 1}, {"list", pf::Table::array()}}, "column \"list\" must not be empty"},
      {pf::Table::array({1}), "is not a map of columns"},
  };
  for (const Case& c : cases) EXPECT_EQ(schema.rowProblem(c.row), c.problem) << c.row.dump();
}

}  // namespace
