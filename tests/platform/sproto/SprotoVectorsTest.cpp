// The published sproto test vectors, checked in both directions.
#include <gtest/gtest.h>

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"
#include "support/HexBytes.h"

using pf::Table;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

// The tags below are what the vectors encode, so renumbering a field breaks its bytes. integer(2)
// keeps two decimals: 1.82 travels as the integer 182.
const char* kSchema = R"(
.Person {
  name 0 : string
  age 1 : integer
  marital 2 : boolean
  children 3 : *Person
}
.Data {
  numbers 0 : *integer
  bools 1 : *boolean
  number 2 : integer
  bignumber 3 : integer
  double 4 : double
  doubles 5 : *double
  fpn 6 : integer(2)
}
.package {
  type 0 : integer
  session 1 : integer
}
foobar 1 {
  request Person
  response { ok 0 : boolean }
}
keepalive 2 {}
)";

// Parsed on the first call and shared by all later ones. The static keeps the schema alive, so a
// raw type pointer outlives the temporary shared_ptr it was taken through.
std::shared_ptr<const pf::SprotoSchema> schema() {
  static auto s = pf::SprotoSchema::parse(kSchema);
  EXPECT_TRUE(s.ok()) << s.error();
  return s.value();
}

struct StructVector {
  const char* label;
  const char* type;
  Table value;
  const char* hex;
};

// gtest finds this by argument-dependent lookup and prints the label; without it a case would be
// shown as the raw bytes of the struct.
void PrintTo(const StructVector& v, std::ostream* os) { *os << v.label; }

class SprotoStructVectors : public ::testing::TestWithParam<StructVector> {};

TEST_P(SprotoStructVectors, EncodesToTheBytesAndDecodesBack) {
  const auto& v = GetParam();
  const auto* type = schema()->findType(v.type);
  ASSERT_NE(type, nullptr);
  auto encoded = pf::SprotoEncoder::encode(*type, v.value);
  ASSERT_TRUE(encoded.ok()) << encoded.error();
  EXPECT_EQ(toHex(encoded.value()), toHex(fromHex(v.hex)));

  auto decoded = pf::SprotoDecoder::decode(*type, fromHex(v.hex));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().value, v.value);
  EXPECT_EQ(decoded.value().used, fromHex(v.hex).size());
}

// A record is a 16-bit word count, that many words, then the data part. An even non-zero word
// holds (n + 1) * 2, so age 13 is 1c 00 and 32766 (fe ff) is the largest inline number; 32767 and
// -1 go to the data part behind a 32-bit length, marked by a zero word. An odd word skips tags: in
// nested, 03 00 passes over age and marital. Integer arrays begin with the element width: 15 00 00
// 00 is 21 bytes, 1 + 5 * 4.
INSTANTIATE_TEST_SUITE_P(
    Format, SprotoStructVectors,
    ::testing::Values(
        StructVector{"person", "Person", {{"name", "Alice"}, {"age", 13}, {"marital", false}},
                     "03 00 00 00 1c 00 02 00 05 00 00 00 41 6c 69 63 65"},
        StructVector{"bigNumbers", "Data", {{"number", 100000}, {"bignumber", -10000000000LL}},
                     "03 00 03 00 00 00 00 00 04 00 00 00 a0 86 01 00 08 00 00 00 00 1c f4 ab fd ff ff ff"},
        StructVector{"integerArray", "Data", {{"numbers", {1, 2, 3, 4, 5}}},
                     "01 00 00 00 15 00 00 00 04 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00"},
        StructVector{"booleanArray", "Data", {{"bools", {false, true, false}}},
                     "02 00 01 00 00 00 03 00 00 00 00 01 00"},
        StructVector{"fixedPoint", "Data", {{"fpn", 1.82}}, "02 00 0b 00 6e 01"},
        StructVector{"doubles", "Data", {{"double", 0.01171875}, {"doubles", {0.01171875, 23.0, 4.0}}},
                     "03 00 07 00 00 00 00 00 08 00 00 00 00 00 00 00 00 00 88 3f 19 00 00 00 08 00 00 00 00 "
                     "00 00 88 3f 00 00 00 00 00 00 37 40 00 00 00 00 00 00 10 40"},
        StructVector{"slotEdge", "Data", {{"number", 32766}}, "02 00 03 00 fe ff"},
        StructVector{"firstDataInteger", "Data", {{"number", 32767}}, "02 00 03 00 00 00 04 00 00 00 ff 7f 00 00"},
        StructVector{"minusOne", "Data", {{"number", -1}}, "02 00 03 00 00 00 04 00 00 00 ff ff ff ff"},
        StructVector{"emptyArray", "Data", {{"numbers", Table::array()}}, "01 00 00 00 00 00 00 00"},
        StructVector{"nested", "Person",
                     {{"name", "A"}, {"children", {{{"name", "B"}, {"age", 2}}}}},
                     "03 00 00 00 03 00 00 00 01 00 00 00 41 0f 00 00 00 0b 00 00 00 02 00 00 00 06 00 01 "
                     "00 00 00 42"}),
    [](const auto& info) { return std::string(info.param.label); });

// Packing turns 8 bytes into a tag, whose bit i says that byte i is non-zero, and those bytes: 03
// 00 00 00 1c 00 02 00 sets bits 0, 4 and 6, giving 51 03 1c 02. A full group starts a run
// instead: ff, the number of groups minus one, then the raw bytes. Thirty bytes of 8a make four
// groups, hence ff 03 and two filling zeros.
TEST(SprotoPackVectors, PackAndUnpack) {
  struct Case {
    std::string plain;
    std::string packed;
  } cases[] = {
      {fromHex("03 00 00 00 1c 00 02 00 05 00 00 00 41 6c 69 63 65"), fromHex("51 03 1c 02 f1 05 41 6c 69 63 01 65")},
      {fromHex("08 00 00 00 03 00 02 00 19 00 00 00 aa 01 00 00"), fromHex("51 08 03 02 31 19 aa 01")},
      {std::string(30, '\x8a'), fromHex("ff 03") + std::string(30, '\x8a') + fromHex("00 00")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toHex(pf::sprotoPack(c.plain)), toHex(c.packed));
    auto unpacked = pf::sprotoUnpack(c.packed);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error();
    // Unpacking restores the bytes plus zero padding to a multiple of 8.
    std::string padded = c.plain + std::string((8 - c.plain.size() % 8) % 8, '\0');
    // 17 bytes gain 7 zeros, while 16 bytes gain none because the outer % 8 turns 8 into 0.
    EXPECT_EQ(toHex(unpacked.value()), toHex(padded));
  }
}

// Every tag byte: a group alone (its bytes the last of the packed data) packs to its tag and its
// non-zero bytes, and all of them in one stream, runs included, unpack to what was packed.
TEST(SprotoPackVectors, EveryTagByteRoundTrips) {
  std::string stream;
  for (int mask = 0; mask < 256; ++mask) {
    std::string group(8, '\0');
    std::string present;
    for (int b = 0; b < 8; ++b) {
      // Byte b becomes 0x11, 0x21 and so on up to 0x81: never zero and different in each position,
      // so a misplaced byte shows.
      if ((mask >> b) & 1) group[b] = static_cast<char>(0x10 * (b + 1) + 1);
      if ((mask >> b) & 1) present += group[b];
    }
    stream += group;
    const std::string packed = pf::sprotoPack(group);
    // A full group is written as a run, ff 00 and its eight bytes, so mask 0xff gets only the
    // round trip here.
    if (mask != 0xff) {
      EXPECT_EQ(toHex(packed), toHex(std::string(1, static_cast<char>(mask)) + present)) << mask;
    }
    EXPECT_EQ(pf::sprotoUnpack(packed).value(), group) << mask;
  }
  EXPECT_EQ(toHex(pf::sprotoUnpack(pf::sprotoPack(stream)).value()), toHex(stream));
}

// The count byte stores groups minus one, so 255 stands for 256 groups, the most one run can hold.
// The 257th opens a second run with count 0: 2 + 2048 + 2 + 8 = 2060 bytes.
TEST(SprotoPackVectors, LongDenseRunsSplitAt256Groups) {
  std::string plain(257 * 8, '\x11');
  std::string packed = pf::sprotoPack(plain);
  ASSERT_EQ(packed.size(), 2 + 256 * 8 + 2 + 8u);
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 255);
  EXPECT_EQ(static_cast<unsigned char>(packed[2 + 256 * 8]), 0xff);
  EXPECT_EQ(static_cast<unsigned char>(packed[3 + 256 * 8]), 0);
  EXPECT_EQ(pf::sprotoUnpack(packed).value(), plain);
}

TEST(SprotoRpcVectors, RequestsEncodeToTheVectorsAndDecodeOnTheOtherSide) {
  pf::SprotoHost client(schema());
  client.attach(schema());
  pf::SprotoHost server(schema());
  server.attach(schema());
  Table bob = {{"name", "Bob"}, {"age", 40}};

  // The packed bytes hold a package record followed by the request record. For foobar with session
  // 1 the header unpacks to 02 00 04 00 04 00, type and session both stored as (1 + 1) * 2.
  // Without a session it shrinks to 01 00 04 00. keepalive has no request record, so its bytes end
  // after the header.
  struct Case {
    const char* name;
    Table args;
    std::optional<std::int64_t> session;
    const char* hex;
  } cases[] = {
      {"foobar", bob, 1, "55 02 04 04 02 14 52 03 07 42 6f 62"},
      {"foobar", bob, std::nullopt, "15 01 04 02 c5 52 03 42 6f 01 62"},
      {"keepalive", Table(), 7, "15 02 06 10"},
  };
  for (const auto& c : cases) {
    auto package = client.request(c.name, c.args, c.session);
    ASSERT_TRUE(package.ok()) << package.error();
    EXPECT_EQ(toHex(package.value()), toHex(fromHex(c.hex))) << c.name;

    auto message = server.dispatch(fromHex(c.hex));
    ASSERT_TRUE(message.ok()) << message.error();
    EXPECT_EQ(message.value().kind, pf::SprotoMessage::Kind::Request);
    EXPECT_EQ(message.value().name, c.name);
    EXPECT_EQ(message.value().session, c.session);
    EXPECT_EQ(message.value().record, c.name == std::string("foobar") ? c.args : Table());
  }
}

TEST(SprotoRpcVectors, AnswersAreDecodedWithTheTypeRememberedForTheirSession) {
  pf::SprotoHost client(schema());
  client.attach(schema());
  pf::SprotoHost server(schema());
  server.attach(schema());
  ASSERT_TRUE(client.request("foobar", {{"name", "x"}}, 5).ok());
  // The server never sees session 6: response takes the protocol and the session from its caller,
  // so an answer can be made without a dispatched request.
  ASSERT_TRUE(client.request("keepalive", Table(), 6).ok());

  auto incoming = server.dispatch(client.request("foobar", {{"name", "y"}}, 9).value()).value();
  auto answer = server.response(*incoming.protocol, 9, {{"ok", true}});
  ASSERT_TRUE(answer.ok());
  // This uses up session 9, which is why dispatching the same bytes again below fails.
  auto reply = client.dispatch(answer.value());
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(reply.value().kind, pf::SprotoMessage::Kind::Response);
  EXPECT_EQ(reply.value().session, 9);
  EXPECT_EQ(reply.value().record, (Table{{"ok", true}}));

  // The answer to a protocol without a response record carries none.
  auto keepalive = client.dispatch(server.response(*schema()->findProtocol("keepalive"), 6, Table()).value());
  ASSERT_TRUE(keepalive.ok());
  EXPECT_TRUE(keepalive.value().record.is_null());

  // Each session is answered once; a session never asked for is refused.
  EXPECT_FALSE(client.dispatch(answer.value()).ok());
  // Of sessions 5, 6 and 9 only 5 is still unanswered.
  EXPECT_EQ(client.pendingSessions(), 1u);
  EXPECT_EQ(client.request("nosuch", Table(), 1).error(), "nosuch not found");
}

}  // namespace
