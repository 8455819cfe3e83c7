/*
 * Checks two ways of reading loosely typed tables. A reader object goes through one record,
 * answers defaults for what it can't use and remembers the first fault, so a caller can read every
 * field and check once at the end. The static accessors keep no fault and simply give the
 * fallback. Building a record joins the first way to a type's own readTable and turns a remembered
 * fault into an error result.
 */
#include "platform/base/TableReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

using pf::Table;
using pf::TableReader;

// One read through the reader: what it answers, rendered as a table so cases compare alike.
using Read = std::function<Table(TableReader&)>;

// Renders an absent answer as null, so a read that gave nothing can be compared with nullptr in
// the case tables.
template <class T>
Table shown(const std::optional<T>& value) {
  return value ? Table(*value) : Table();
}

TEST(TableReader, ReadsEachKindOfFieldAndKeepsTheFirstFault) {
  // The values sit on the borders between kinds: 2.0 has a point but is whole, 2.5 is not, and
  // 3000000000 is whole but above the largest 32-bit int, 2147483647.
  const Table record = {{"n", 7},
                        {"f", 2.0},
                        {"half", 2.5},
                        {"big", 3000000000LL},
                        {"on", true},
                        {"s", "x"},
                        {"list", {1, 2}},
                        {"mixed", {1, "2"}},
                        {"empty", Table::object()},
                        {"map", {{"a", 1}}},
                        {"maps", {{{"a", 1}}, 3}},
                        {"none", nullptr}};
  struct Case {
    const char* what;
    Read read;
    // A faulty read still answers: the plain and required forms give the fallback, or 0 or an
    // empty text without one, and the optional forms give nothing, shown as null.
    Table answer;
    std::string error;  // empty: the record stays sound
  };
  // Kinds are not converted into each other: a flag is no number and a number is no text. An empty
  // map does pass as an empty list, while a map with entries is a fault. One bad element refuses
  // the whole list. Null counts as left out, which is a fault just for the required reads.
  const std::vector<Case> cases = {
      {"a whole number", [](TableReader& r) { return Table(r.integer("n")); }, 7, ""},
      {"a whole number written with a point", [](TableReader& r) { return Table(r.integer("f")); }, 2, ""},
      {"a fraction as a whole number", [](TableReader& r) { return Table(r.integer("half", -1)); }, -1,
       "R: half is not a whole number"},
      {"a whole number beyond an int", [](TableReader& r) { return shown(r.optInteger("big")); }, nullptr,
       "R: big is out of range"},
      {"a long whole number", [](TableReader& r) { return Table(r.number("big")); }, 3000000000LL, ""},
      {"a text as a number", [](TableReader& r) { return Table(r.integer("s")); }, 0, "R: s is not a whole number"},
      {"any number", [](TableReader& r) { return Table(r.real("half")); }, 2.5, ""},
      {"a flag as a number", [](TableReader& r) { return Table(r.real("on")); }, 0, "R: on is not a number"},
      {"a flag", [](TableReader& r) { return Table(r.boolean("on")); }, true, ""},
      {"a number as a flag", [](TableReader& r) { return shown(r.optBoolean("n")); }, nullptr, "R: n is not a boolean"},
      {"a text", [](TableReader& r) { return Table(r.text("s")); }, "x", ""},
      {"a number as a text", [](TableReader& r) { return shown(r.optString("n")); }, nullptr, "R: n is not a text"},
      {"a list of whole numbers", [](TableReader& r) { return shown(r.intList("list")); }, {1, 2}, ""},
      {"an empty map as a list", [](TableReader& r) { return shown(r.intList("empty")); }, Table::array(), ""},
      {"a list holding a text", [](TableReader& r) { return shown(r.intList("mixed")); }, nullptr,
       "R: mixed holds an element that is not a whole number"},
      {"a map as a list", [](TableReader& r) { return shown(r.intList("map")); }, nullptr, "R: map is not a list"},
      {"a nested record", [](TableReader& r) { return shown(r.object("map")); }, {{"a", 1}}, ""},
      {"a list as a record", [](TableReader& r) { return shown(r.object("list")); }, nullptr, "R: list is not a table"},
      {"a list holding a number among records", [](TableReader& r) { return Table(r.objectList("maps").has_value()); },
       false, "R: maps holds an element that is not a table"},
      {"any value", [](TableReader& r) { return shown(r.raw("mixed")); }, {1, "2"}, ""},
      // Optional fields left out or null take the default and are no fault.
      {"an absent optional field", [](TableReader& r) { return Table(r.integer("gone", 5)); }, 5, ""},
      {"a null optional field", [](TableReader& r) { return Table(r.text("none", "d")); }, "d", ""},
      {"an absent optional list", [](TableReader& r) { return shown(r.intList("gone")); }, nullptr, ""},
      // Required fields left out or null are faults.
      {"a required field present", [](TableReader& r) { return Table(r.requireInteger("n")); }, 7, ""},
      {"a required field absent", [](TableReader& r) { return Table(r.requireString("gone")); }, "",
       "R: gone is missing"},
      {"a required field null", [](TableReader& r) { return Table(r.requireReal("none")); }, 0, "R: none is missing"},
      {"a required field of the wrong type", [](TableReader& r) { return Table(r.requireInteger("s")); }, 0,
       "R: s is not a whole number"},
      {"a nested fault",
       [](TableReader& r) {
         // The reader puts its own name and the field before the inner message, so the path reads
         // from the outside in: "R", then ".maps", then " > " and the inner fault.
         r.failNested("maps", "Inner: a is wrong");
         return Table();
       },
       nullptr, "R.maps > Inner: a is wrong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh reader, because a fault stays with the reader once recorded.
    TableReader reader(record, "R");
    EXPECT_EQ(c.read(reader), c.answer);
    EXPECT_EQ(reader.ok(), c.error.empty());
    EXPECT_EQ(reader.error(), c.error);
    // Later faults never replace the first one.
    reader.integer("s");
    reader.fail("a later fault");
    if (!c.error.empty()) {
      EXPECT_EQ(reader.error(), c.error);
    }
  }
}

TEST(TableReader, ATableThatIsNoRecordIsAFaultOfItsOwn) {
  // A number, a list and a text all count as no record. The fault names the table rather than the
  // field asked for, and reads still answer their fallback instead of throwing.
  for (const Table& table : {Table(3), Table::array({1}), Table("x")}) {
    TableReader reader(table, "R");
    EXPECT_EQ(reader.integer("n", 4), 4);
    EXPECT_FALSE(reader.has("n"));
    EXPECT_EQ(reader.error(), "R: the table is not an object") << table.dump();
  }
}

// The shape that build() works with: a readTable that fills the members from the reader. It
// returns nothing, so a fault reaches build() through the reader alone.
struct Counted {
  int n = 0;
  void readTable(TableReader& reader) { n = reader.integer("n"); }
};

TEST(TableReader, BuildsARecordOrSaysWhyNot) {
  const auto built = TableReader::build<Counted>(Table{{"n", 3}}, "Counted");
  ASSERT_TRUE(built);
  EXPECT_EQ(built.value()->n, 3);
  // There are three outcomes to tell apart: a record, success with a null pointer for an absent
  // table, and an error. A caller must check the pointer as well as the result before using it.
  const auto absent = TableReader::build<Counted>(Table(), "Counted");
  ASSERT_TRUE(absent) << "an absent table is no fault";
  EXPECT_EQ(absent.value(), nullptr);
  const auto refused = TableReader::build<Counted>(Table{{"n", "3"}}, "Counted");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Counted: n is not a whole number");
}

TEST(TableReader, FieldAccessorsGiveTheValueOfItsKindOrTheFallback) {
  // -2.5 is exact in binary, so it compares equal even after passing through a float. The largest
  // unsigned 64-bit value, 18446744073709551615, lies above the signed maximum of
  // 9223372036854775807 and must not turn into -1 by wrapping; the case expects -1 because that is
  // its fallback.
  const Table row = {{"n", 7},          {"half", -2.5}, {"big", 3000000000LL},
                     {"huge", 1e300},   {"on", true},   {"s", "x"},
                     {"none", nullptr}, {"list", {1}},  {"top", std::numeric_limits<std::uint64_t>::max()}};
  struct Case {
    const char* what;
    // The closures hold the row by reference, so it has to stay alive until the loop below has run
    // them.
    std::function<Table()> read;
    Table answer;
  };
  // The type of the fallback selects the kind that is read: 0 reads an int, 0LL a long, 0.0f a
  // float, false a flag and a literal a text. fieldOr cuts a fraction, so -2.5 becomes -2, whereas
  // wholeOr refuses it and gives its fallback 1. A number too large for the target gives the
  // fallback in both.
  const std::vector<Case> cases = {
      {"a number as an int", [&] { return Table(TableReader::fieldOr(row, "n", 0)); }, 7},
      {"a fraction cut towards zero", [&] { return Table(TableReader::fieldOr(row, "half", 0)); }, -2},
      {"a fraction as a float", [&] { return Table(TableReader::fieldOr(row, "half", 0.0f)); }, -2.5},
      {"a number beyond an int", [&] { return Table(TableReader::fieldOr(row, "big", -1)); }, -1},
      {"the same number as a long", [&] { return Table(TableReader::fieldOr(row, "big", 0LL)); }, 3000000000LL},
      {"a float beyond a long", [&] { return Table(TableReader::fieldOr(row, "huge", -1LL)); }, -1},
      {"the largest unsigned as a long", [&] { return Table(TableReader::fieldOr(row, "top", -1LL)); }, -1},
      {"a text as a number", [&] { return Table(TableReader::fieldOr(row, "s", 9)); }, 9},
      {"a flag", [&] { return Table(TableReader::fieldOr(row, "on", false)); }, true},
      {"a number as a flag", [&] { return Table(TableReader::fieldOr(row, "n", false)); }, false},
      {"a text", [&] { return Table(TableReader::fieldOr(row, "s", "")); }, "x"},
      {"a number as a text", [&] { return Table(TableReader::fieldOr(row, "n", "d")); }, "d"},
      {"an absent field", [&] { return Table(TableReader::fieldOr(row, "gone", 3)); }, 3},
      {"a null field", [&] { return Table(TableReader::fieldOr(row, "none", "d")); }, "d"},
      {"a field of a list", [&] { return Table(TableReader::fieldOr(Table::array({1}), "n", 4)); }, 4},
      {"a field kept as it came", [&] { return TableReader::field(row, "list"); }, {1}},
      {"an absent field kept", [&] { return TableReader::field(row, "gone"); }, nullptr},
      {"a field of no table", [&] { return TableReader::field(Table(5), "n"); }, nullptr},
      {"a whole number", [&] { return Table(TableReader::wholeOr(row, "n", 0)); }, 7},
      {"a fraction is no whole number", [&] { return Table(TableReader::wholeOr(row, "half", 1)); }, 1},
      {"a whole number beyond an int", [&] { return Table(TableReader::wholeOr(row, "big", 1)); }, 1},
      {"an optional number", [&] { return shown(TableReader::fieldAs<int>(row, "n")); }, 7},
      {"an optional number absent", [&] { return shown(TableReader::fieldAs<int>(row, "gone")); }, nullptr},
      {"a filled list", [&] { return Table(TableReader::isFilled(row, "list")); }, true},
      {"a filled number", [&] { return Table(TableReader::isFilled(row, "n")); }, true},
      {"an empty map is not filled",
       [&] {
         // An empty map counts as not filled, like null or an absent field.
         return Table(TableReader::isFilled({{"m", Table::object()}}, "m"));
       },
       false},
      {"an empty list is filled",
       [&] {
         // An empty list does count as filled, unlike the empty map, so code that swaps one for
         // the other changes the answer.
         return Table(TableReader::isFilled({{"m", Table::array()}}, "m"));
       },
       true},
      {"a null field is not filled", [&] { return Table(TableReader::isFilled(row, "none")); }, false},
      {"an absent field is not filled", [&] { return Table(TableReader::isFilled(row, "gone")); }, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.answer) << c.what;
}

}  // namespace
