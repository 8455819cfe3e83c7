/*
 * Parses small schemas from text and checks the types, protocols and error messages that come out,
 * then uses the parsed types to encode and decode values. parseOk gives a schema that the tests
 * check for null first, and roundTrip sends a table through the encoder and the decoder with one
 * type. One test also passes a request and its answer between two hosts, to see a reply without a
 * record.
 */
#include <gtest/gtest.h>

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoSchema.h"

using pf::SprotoKind;
using pf::Table;

namespace {

std::shared_ptr<const pf::SprotoSchema> parseOk(const char* text) {
  auto s = pf::SprotoSchema::parse(text);
  EXPECT_TRUE(s.ok()) << s.error();
  // EXPECT lets the test run on after a failed parse, so the result is then null and callers
  // assert on it before use.
  return s.ok() ? s.value() : nullptr;
}

Table roundTrip(const pf::SprotoType& type, const Table& value) {
  auto bytes = pf::SprotoEncoder::encode(type, value);
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  auto back = pf::SprotoDecoder::decode(type, bytes.value());
  EXPECT_TRUE(back.ok()) << back.error();
  // A failed decode gives a null table, which then fails the caller's comparison as well.
  return back.ok() ? back.value().value : Table();
}

TEST(SprotoSchema, NestedTypesResolveFromTheInnermostScopeOutwards) {
  auto schema = parseOk(R"(
    # a comment line
    .Item { id 0 : integer }
    .Outer {
      .Item { name 0 : string }     # shadows the top-level Item inside Outer
      .Inner { item 0 : Item  top 1 : Outer.Item }
      inner 1 : Inner
      items 0 : *Item
    }
    .Other { item 0 : Item  deep 1 : Outer.Inner }
  )");
  ASSERT_TRUE(schema);
  const auto* outer = schema->findType("Outer");
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->fields[0].name, "items");  // fields are kept in tag order
  // items asks for a bare Item, and the one inside Outer wins over the top-level one.
  EXPECT_EQ(outer->fields[0].type->name, "Outer.Item");
  EXPECT_EQ(outer->fields[1].type->name, "Outer.Inner");
  // Inner defines no Item itself, so the search goes one scope out and stops at Outer's.
  EXPECT_EQ(schema->findType("Outer.Inner")->fields[0].type->name, "Outer.Item");
  // Other stands outside Outer, so the same bare name finds the top-level type.
  EXPECT_EQ(schema->findType("Other")->fields[0].type->name, "Item");
  EXPECT_EQ(schema->findType("Other")->fields[1].type->name, "Outer.Inner");
}

TEST(SprotoSchema, ProtocolsTakeNamedOrInlineTypes) {
  auto schema = parseOk(R"(
    .Req { a 0 : integer }
    one 10 { request Req response { code 0 : integer  sysTime 1 : integer } }
    two 11 { response Req }
    three 12 {}
  )");
  ASSERT_TRUE(schema);
  const auto* one = schema->findProtocol("one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->tag, 10);
  EXPECT_EQ(one->request->name, "Req");
  // An inline record has no name in the text and gets one from its protocol and its part.
  EXPECT_EQ(one->response->name, "one.response");
  // A part left out of a protocol is a null pointer, for a request as for a response.
  EXPECT_EQ(schema->findProtocol(11)->request, nullptr);
  EXPECT_EQ(schema->findProtocol("three")->response, nullptr);
  EXPECT_EQ(schema->findProtocol("four"), nullptr);
}

TEST(SprotoSchema, AResponseOfNilIsAnAnswerWithoutARecord) {
  auto schema = parseOk(R"(
    .package { type 0 : integer  session 1 : integer }
    .Req { a 0 : integer }
    ask 1 { request Req  response nil }
  )");
  ASSERT_TRUE(schema);
  const auto* ask = schema->findProtocol("ask");
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->request->name, "Req");
  EXPECT_EQ(ask->response, nullptr);

  pf::SprotoHost client(schema);
  // The client is the side that asks, so it attaches the schema; the server here just answers and
  // goes without.
  client.attach(schema);
  pf::SprotoHost server(schema);
  // Session 3 ties the two packages together: the client waits under that number until the
  // server's answer carrying it is dispatched.
  auto incoming = server.dispatch(client.request("ask", {{"a", 1}}, 3).value());
  ASSERT_TRUE(incoming.ok()) << incoming.error();
  auto reply = client.dispatch(server.response(*incoming.value().protocol, 3, Table()).value());
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(reply.value().kind, pf::SprotoMessage::Kind::Response);
  EXPECT_EQ(reply.value().session, 3);
  // The record is null and not an empty table, and reading the answer has ended the wait for
  // session 3.
  EXPECT_TRUE(reply.value().record.is_null());
  EXPECT_EQ(client.pendingSessions(), 0u);
}

TEST(SprotoSchema, KeyedMapsAndPairMapsReadBackAsObjects) {
  auto schema = parseOk(R"(
    .Player { uid 0 : integer  name 1 : string }
    .Pair { key 0 : string  value 1 : integer }
    .Room { players 0 : *Player(uid)  byName 1 : *Player(name)  counts 2 : *Pair() }
  )");
  ASSERT_TRUE(schema);
  const auto& room = *schema->findType("Room");
  // One list serves two maps. By uid the keys are the numbers written as text, "7" and "-3"; by
  // name they are "a" and "b".
  Table players = {{{"uid", 7}, {"name", "a"}}, {{"uid", -3}, {"name", "b"}}};
  // counts is given as an object and the other two as arrays, so the encoder has to take both
  // forms for a map.
  Table decoded = roundTrip(room, {{"players", players}, {"byName", players}, {"counts", {{"x", 1}, {"y", 2}}}});
  EXPECT_EQ(decoded["players"], (Table{{"7", players[0]}, {"-3", players[1]}}));
  EXPECT_EQ(decoded["byName"], (Table{{"a", players[0]}, {"b", players[1]}}));
  EXPECT_EQ(decoded["counts"], (Table{{"x", 1}, {"y", 2}}));
  // A decoded map can be sent again as it is.
  EXPECT_EQ(roundTrip(room, decoded), decoded);
}

TEST(SprotoSchema, ValuesOfEveryKindRoundTrip) {
  auto schema = parseOk(R"(
    .All {
      i 0 : integer  b 1 : boolean  s 2 : string  bin 3 : binary  d 4 : double  money 5 : integer(3)
      is 6 : *integer  bs 7 : *boolean  ss 8 : *string  ds 9 : *double  big 10 : *integer  rates 11 : *integer(1)
    }
  )");
  ASSERT_TRUE(schema);
  // integer(3) keeps three decimals, so 12.345 travels as the whole number 12345, and in rates,
  // with one decimal, 1.2 travels as 12. The array named is reaches both ends of the signed 32-bit
  // range, while big mixes 1 with 4294967296, which needs more than 32 bits.
  Table all = {{"i", -123456789012LL},
               {"b", true},
               {"s", "中文"},
               {"bin", Table::binary({0, 1, 255})},
               {"d", -2.5},
               {"money", 12.345},
               {"is", {0, -1, 2147483647, -2147483648LL}},
               {"bs", {true, true}},
               {"ss", {"", "x"}},
               {"ds", {1.5}},
               {"big", {1, 4294967296LL}},
               {"rates", {0.5, 1.2}}};
  EXPECT_EQ(roundTrip(*schema->findType("All"), all), all);
}

TEST(SprotoSchema, WrongValueKindsFailTheEncoding) {
  auto schema = parseOk(".T { i 0 : integer  b 1 : boolean  s 2 : string  t 3 : T  a 4 : *integer }");
  ASSERT_TRUE(schema);
  const auto& t = *schema->findType("T");
  // Each table holds a value of the wrong kind for its field. Text is not read as a number, 1.5 is
  // not rounded to fit a plain integer, 1 is no boolean, and one bad element fails the whole
  // array.
  for (const Table& bad : {Table{{"i", "7"}}, Table{{"i", 1.5}}, Table{{"b", 1}}, Table{{"s", true}},
                           Table{{"t", 3}}, Table{{"a", {1, "x"}}}, Table{{"a", 5}}}) {
    EXPECT_FALSE(pf::SprotoEncoder::encode(t, bad).ok()) << bad.dump();
  }
  // Unknown keys and nulls are left out; a number given for a string goes as its text.
  EXPECT_EQ(roundTrip(t, {{"i", 2.0}, {"zz", 1}, {"s", nullptr}}), (Table{{"i", 2}}));
  EXPECT_EQ(roundTrip(t, {{"s", 10005}}), (Table{{"s", "10005"}}));
  EXPECT_EQ(roundTrip(t, {{"s", 1.5}}), (Table{{"s", "1.5"}}));
}

TEST(SprotoSchema, MistakesInTheTextAreReportedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {".A { x 0 : Nope }", "line 1: undefined type 'Nope' in 'A'"},
      {".A {\n x 0 : integer\n y 0 : string }", "line 3: tag 0 used twice"},
      {".A { x 0 : integer  x 1 : string }", "line 1: field 'x' defined twice"},
      {".A { x 0 : integer }\n.A { y 0 : integer }", "line 2: type 'A' defined twice"},
      {".A { x 0 : integer }\n.B { a 0 : *A(y) }", "line 2: invalid map key of 'a'"},
      {".A { x 0 : integer }\n.B { a 0 : *A() }", "line 2: map 'a' needs a type of exactly two fields"},
      {".A { x 0 : string(2) }", "line 1: 'x' cannot be a map"},
      {".A { x 0 : integer", "line 1: type 'A' is not closed"},
      {"p 1 { request Nope }", "line 1: undefined type 'Nope' in protocol 'p'"},
      {"p 1 {}\nq 1 {}", "line 2: protocol tag 1 used twice"},
      {"p 1 { other X }", "line 1: expected request or response in protocol 'p'"},
      {"p 1 { response nil  response nil }", "line 1: response given twice in protocol 'p'"},
      {"p 1 { response nil  response { a 0 : integer } }", "line 1: response given twice in protocol 'p'"},
      {".A { x 0 : integer }\np 1 { response A  response nil }", "line 2: response given twice in protocol 'p'"},
      {"p 1 { request nil }", "line 1: undefined type 'nil' in protocol 'p'"},
      {".A { x 40000 : integer }", "line 1: tag of field 'x' is too large"},
  };
  for (const auto& c : cases) {
    auto s = pf::SprotoSchema::parse(c.text);
    // Stops the test if a faulty text parses, since the next line reads the error of a failed
    // result.
    ASSERT_FALSE(s.ok()) << c.text;
    // The full message is compared, line number included, so a change of wording in the parser
    // shows up here.
    EXPECT_EQ(s.error(), c.error) << c.text;
  }
}

}  // namespace
