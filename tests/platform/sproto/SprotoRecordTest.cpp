// The flat record the decoder fills, read as it is and reused from one message to the next, and the
// encoder's matching of a table's keys against the type's names.
#include <gtest/gtest.h>

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoRecord.h"
#include "support/HexBytes.h"

using pf::SprotoRecord;
using pf::Table;
using testsupport::fromHex;

namespace {

const char* kSchema = R"(
.package { type 0 : integer  session 1 : integer }
.Person { name 0 : string  age 1 : integer  marital 2 : boolean  children 3 : *Person }
.Pair { key 0 : string  value 1 : integer }
.Room { id 0 : integer  people 2 : *Person(name)  counts 5 : *Pair()  tags 9 : *string }
.Long { abcdefgh 0 : integer  abcdefghi 1 : integer  abcdefghij 2 : integer  abcdefg 3 : integer
        chargeStatus 4 : integer  chargeStatusOf 5 : integer }
greet 1 { request Person }
enter 2 { request Room }
)";

std::shared_ptr<const pf::SprotoSchema> schema() {
  static auto s = pf::SprotoSchema::parse(kSchema).value();
  return s;
}

const pf::SprotoType& type(const char* name) { return *schema()->findType(name); }

std::string encode(const char* typeName, const Table& value) {
  auto bytes = pf::SprotoEncoder::encode(type(typeName), value);
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  return bytes.ok() ? bytes.value() : std::string();
}

TEST(SprotoRecord, MembersAreReadWithoutBuildingATable) {
  const std::string bytes = encode("Person", {{"name", "Alice"}, {"age", 40000}, {"children", {{{"name", "Kid"}}}}});
  SprotoRecord record;
  std::size_t used = 0;
  std::string error;
  ASSERT_TRUE(pf::SprotoDecoder::decodeInto(type("Person"), bytes, record, used, error)) << error;
  EXPECT_EQ(used, bytes.size());
  const auto* name = record.findMember(SprotoRecord::kRoot, "name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(record.text(*name), "Alice");
  const auto* age = record.findMember(SprotoRecord::kRoot, "age");
  ASSERT_NE(age, nullptr);
  EXPECT_EQ(age->integer, 40000);
  EXPECT_EQ(record.findMember(SprotoRecord::kRoot, "marital"), nullptr);
  const auto* children = record.findMember(SprotoRecord::kRoot, "children");
  ASSERT_NE(children, nullptr);
  ASSERT_EQ(children->span.count, 1u);
  const auto* kid = record.findMember(children->span.first, "name");
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(record.text(*kid), "Kid");
}

// One record decodes a run of messages of different shapes, failing ones among them: each reads back
// as if decoded alone.
TEST(SprotoRecord, AReusedRecordHoldsOnlyTheLastMessage) {
  const Table people = {{{"name", "b"}, {"age", 2}}, {{"name", "a"}, {"marital", true}}};
  struct Case {
    const char* type;
    std::string bytes;
    Table expected;  // null: the decoding fails
  } cases[] = {
      {"Room",
       encode("Room", {{"id", 9}, {"people", people}, {"counts", {{"x", 1}, {"y", -70000}}}, {"tags", {"p", "q"}}}),
       {{"id", 9}, {"people", {{"a", people[1]}, {"b", people[0]}}}, {"counts", {{"x", 1}, {"y", -70000}}},
        {"tags", {"p", "q"}}}},
      {"Person", encode("Person", {{"age", 3}}), {{"age", 3}}},
      {"Room", fromHex("01 00 00 00 ff ff 00 00"), nullptr},
      {"Person", encode("Person", {}), Table::object()},
      {"Room", encode("Room", {{"tags", Table::array()}, {"people", Table::array()}}),
       {{"tags", Table::array()}, {"people", Table::object()}}},
  };
  SprotoRecord record;
  for (const auto& c : cases) {
    std::size_t used = 0;
    std::string error;
    const bool ok = pf::SprotoDecoder::decodeInto(type(c.type), c.bytes, record, used, error);
    ASSERT_EQ(ok, !c.expected.is_null()) << c.expected << " " << error;
    if (ok) {
      EXPECT_EQ(record.toTable(), c.expected);
    }
  }
}

// The host keeps its records and its unpacking buffer: a short package after a long one, or after
// a bad one, reads only its own fields.
TEST(SprotoRecord, TheHostReadsEachPackageAfterLongerOrBadOnesAsItIs) {
  pf::SprotoHost server(schema());
  server.attach(schema());
  pf::SprotoHost client(schema());
  const Table children = Table::array({{{"name", std::string(300, 'k')}, {"age", 1}}});
  const Table sent[] = {{{"name", "Alice"}, {"age", 13}, {"children", children}}, {{"age", 5}}, Table::object()};
  for (const Table& record : sent) {
    ASSERT_FALSE(client.dispatch(pf::sprotoPack(fromHex("01 00 64 00"))).ok());  // unknown protocol
    auto message = client.dispatch(server.request("greet", record).value());
    ASSERT_TRUE(message.ok()) << message.error();
    EXPECT_EQ(message.value().name, "greet");
    EXPECT_EQ(message.value().record, record);
  }
}

// Peeking at a package's header names a request's protocol and leaves an answer's session to the
// read that follows; a package that does not read names nothing.
TEST(SprotoRecord, TheHostTellsARequestByItsHeaderAndLeavesAnAnswerToBeRead) {
  pf::SprotoHost server(schema());
  server.attach(schema());
  pf::SprotoHost client(schema());
  client.attach(schema());
  EXPECT_EQ(client.requestTag(server.request("enter", {{"id", 7}}).value()), 2);
  EXPECT_EQ(client.requestTag(server.request("greet", Table::object()).value()), 1);
  EXPECT_EQ(client.requestTag(std::string("\xff\x20garbage")), std::nullopt);

  auto asked = server.dispatch(client.request("greet", {{"age", 1}}, 4).value());
  ASSERT_TRUE(asked.ok()) << asked.error();
  const std::string answer = server.response(*asked.value().protocol, 4, Table::object()).value();
  EXPECT_EQ(client.requestTag(answer), std::nullopt);
  EXPECT_EQ(client.pendingSessions(), 1u) << "the peek leaves the session waiting";
  EXPECT_TRUE(client.read(answer).ok());
}

// The encoder takes the keys the type knows, whatever sorts before, between or after them, and
// leaves out nulls: the bytes are those of the known fields alone.
TEST(SprotoRecord, KeysTheTypeDoesNotKnowAndNullsAreLeftOut) {
  const std::string alice = "03 00 00 00 1c 00 02 00 05 00 00 00 41 6c 69 63 65";
  const Table cases[] = {
      {{"name", "Alice"}, {"age", 13}, {"marital", false}},
      {{"AAA", 1}, {"name", "Alice"}, {"age", 13}, {"marital", false}},
      {{"a", 1}, {"ag", 1}, {"agex", "x"}, {"name", "Alice"}, {"age", 13}, {"marital", false}, {"zzz", 2}},
      {{"name", "Alice"}, {"names", 3}, {"age", 13}, {"marital", false}, {"children", nullptr}},
      {{"children", nullptr}, {"marital", false}, {"mar", nullptr}, {"name", "Alice"}, {"age", 13}, {"~", 0}},
  };
  for (const Table& value : cases) {
    EXPECT_EQ(encode("Person", value), fromHex(alice)) << value;
  }
}

// Names that agree on their first eight bytes or are a prefix of one another are told apart, and
// keys near them that the type does not know stay out.
TEST(SprotoRecord, NamesSharingTheirFirstBytesAreToldApart) {
  const Table known = {{"abcdefgh", 1}, {"abcdefghi", 2}, {"abcdefghij", 3}, {"abcdefg", 4}, {"chargeStatus", 5},
                       {"chargeStatusOf", 6}};
  const Table cases[] = {
      known,
      {{"abcdefghi", 2}, {"chargeStatusOf", 6}},
      {{"abcdef", 9}, {"abcdefgh", 1}, {"abcdefgha", 9}, {"abcdefghik", 9}, {"chargeStatu", 9}, {"chargeStatusO", 9},
       {"chargeStatusOff", 9}, {"abcdefghij", 3}},
  };
  for (const Table& value : cases) {
    Table expected = Table::object();
    for (const auto& [key, item] : value.items()) {
      if (known.contains(key)) expected[key] = item;
    }
    auto decoded = pf::SprotoDecoder::decode(type("Long"), encode("Long", value));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().value, expected) << value;
  }
}

}  // namespace
