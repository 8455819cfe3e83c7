// The decoder and unpacker take bytes from the network: nothing they are given may crash them or
// make them read past the input.
#include <gtest/gtest.h>

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"
#include "support/HexBytes.h"

using pf::Table;
using testsupport::fromHex;

namespace {

// Person holds an array of itself for the nesting cases, Data has arrays of numbers and strings,
// and package is the header the host reads before a record.
const char* kSchema = R"(
.package { type 0 : integer  session 1 : integer }
.Person { name 0 : string  age 1 : integer  marital 2 : boolean  children 3 : *Person }
.Data { numbers 0 : *integer  value 1 : double  names 2 : *string }
hello 1 { request Person }
)";

// Parsed once and kept in a static, so the references that person() and findType give out stay
// valid for the whole run.
std::shared_ptr<const pf::SprotoSchema> schema() {
  static auto s = pf::SprotoSchema::parse(kSchema).value();
  return s;
}

const pf::SprotoType& person() { return *schema()->findType("Person"); }

bool decodes(const pf::SprotoType& type, const std::string& bytes) {
  // A copy on the heap of exactly the input's size, so a read past it is caught by the sanitizers.
  std::unique_ptr<char[]> exact(new char[bytes.size() ? bytes.size() : 1]);
  std::copy(bytes.begin(), bytes.end(), exact.get());
  // The view has the input's own length, so an empty input is decoded with length 0 although one
  // byte was allocated for it.
  return pf::SprotoDecoder::decode(type, std::string_view(exact.get(), bytes.size())).ok();
}

TEST(SprotoHostileInput, EveryTruncationOfARecordIsRejected) {
  std::string full = pf::SprotoEncoder::encode(
      person(), {{"name", "Alice"}, {"age", 13}, {"children", {{{"name", "Kid"}}}}}).value();
  // The whole record must decode first, otherwise the rejections below could come from something
  // other than the missing bytes.
  ASSERT_TRUE(decodes(person(), full));
  // Starts at the empty prefix and stops one byte short of the full record.
  for (std::size_t n = 0; n < full.size(); ++n) {
    EXPECT_FALSE(decodes(person(), full.substr(0, n))) << "prefix of " << n << " bytes";
  }
}

TEST(SprotoHostileInput, LengthsAndSizesThatDoNotFitAreRejected) {
  const auto& data = *schema()->findType("Data");
  // A record is a two-byte slot count, the two-byte slots and then the data blocks, each led by a
  // four-byte length. Numbers are stored lowest byte first, so 02 00 means two slots.
  struct Case {
    const pf::SprotoType* type;
    // A slot of 0 means the value is in the data, another even slot v holds v / 2 - 1 itself, and
    // an odd one skips (v + 1) / 2 tags. In 02 00 05 00 00 00, the 5 skips tags 0 to 2 and the 0
    // puts children, tag 3, in the data.
    const char* hex;
    const char* why;
  } cases[] = {
      {&person(), "01 00 00 00 ff ff ff ff 41", "string length beyond the buffer"},
      {&person(), "01 00 00 00 05 00 00 00 41", "string shorter than its length"},
      {&person(), "ff ff 00 00", "more slots than bytes"},
      {&person(), "02 00 01 00 00 00 03 00 00 00 01 02 03", "integer of three bytes"},
      {&person(), "02 00 03 00 00 00 01 00 00 00 00", "boolean with data"},
      {&person(), "02 00 05 00 00 00 06 00 00 00 02 00 00 00 01 00", "sub-record too short for its slots"},
      {&person(), "02 00 05 00 00 00 08 00 00 00 04 00 00 00 00 00 00 00", "sub-record not filling its data"},
      {&person(), "01 00 04 00 05 00 00 00 41 42 43 44 45", "a string in an integer slot"},
      {&data, "01 00 00 00 04 00 00 00 04 01 00 00", "integer array with a partial element"},
      {&data, "01 00 00 00 05 00 00 00 03 01 00 00 00", "integer array of width 3"},
      {&data, "02 00 01 00 00 00 04 00 00 00 00 00 00 00", "double of four bytes"},
      {&data, "02 00 03 00 00 00 06 00 00 00 05 00 00 00 41 42", "string element beyond its array"},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodes(*c.type, fromHex(c.hex))) << c.why;
}

TEST(SprotoHostileInput, UnknownTagsAreSkipped) {
  // A newer peer's Person with two more fields, one in a slot and one in the data part.
  auto newer = pf::SprotoSchema::parse(
      ".Person { name 0 : string  age 1 : integer  mood 5 : integer  photo 9 : string }").value();
  // mood is small enough to sit in its slot, as (4 + 1) * 2 = 10, while photo is text and goes to
  // the data. Both tags lie above Person's highest, 3.
  Table sent = {{"name", "Eve"}, {"age", 30}, {"mood", 4}, {"photo", "jpg"}};
  std::string bytes = pf::SprotoEncoder::encode(*newer->findType("Person"), sent).value();
  auto got = pf::SprotoDecoder::decode(person(), bytes);
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(got.value().value, (Table{{"name", "Eve"}, {"age", 30}}));
}

// Person{children={Person{children=...{name="leaf"}}}}, `levels` records deep, built byte by byte.
std::string nestedPeople(int levels) {
  // The leaf is level 1, so the loop below puts levels - 1 records around it.
  std::string bytes = pf::SprotoEncoder::encode(person(), {{"name", "leaf"}}).value();
  // Lengths are written as four bytes, lowest first.
  auto u32 = [](std::size_t n) {
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                       static_cast<char>(n >> 24)};
  };
  // The fixed bytes are two slots that lead to children, tag 3. The array's length includes the
  // four bytes of its element's own length: the 12-byte leaf is preceded by 16 and then 12, which
  // makes 6 + 4 + 4 + 12 = 26 bytes.
  for (int i = 1; i < levels; ++i) bytes = fromHex("02 00 05 00 00 00") + u32(bytes.size() + 4) + u32(bytes.size()) + bytes;
  return bytes;
}

// The same records as a table, for the encoder.
Table nestedPeopleTable(int levels) {
  Table record = {{"name", "leaf"}};
  // Makes the record so far the one child of a new record, levels - 1 times, to match
  // nestedPeople.
  for (int i = 1; i < levels; ++i) record = Table{{"children", Table::array({std::move(record)})}};
  return record;
}

TEST(SprotoHostileInput, NestingAndElementCountsAreBounded) {
  // At most 64 records in one another, the outermost included, as other peers read and write.
  struct Case {
    int levels;
    bool ok;
  } cases[] = {{1, true}, {30, true}, {64, true}, {65, false}, {80, false}, {5000, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(decodes(person(), nestedPeople(c.levels)), c.ok) << c.levels << " records decoded";
    // Depths over 100 test the decoder alone; no table that deep is built.
    if (c.levels > 100) continue;
    EXPECT_EQ(pf::SprotoEncoder::encode(person(), nestedPeopleTable(c.levels)).ok(), c.ok)
        << c.levels << " records encoded";
  }

  const auto& data = *schema()->findType("Data");
  std::string many = pf::SprotoEncoder::encode(data, {{"numbers", Table(std::vector<int>(1000, 7))}}).value();
  EXPECT_TRUE(pf::SprotoDecoder::decode(data, many).ok());
  // The same bytes fail once the second limit, 500, is below their 1000 elements; the default
  // limits let them through above.
  EXPECT_FALSE(pf::SprotoDecoder::decode(data, many, {64, 500}).ok());
}

TEST(SprotoHostileInput, MapElementsWithoutKeyOrValueAreRejected) {
  // Elements are sent as a plain array of the pair type and read back as the map.
  auto sender = pf::SprotoSchema::parse(
      ".Pair { key 0 : string  value 1 : integer }  .Bag { pairs 0 : *Pair  people 1 : *Person }"
      ".Person { name 0 : string  age 1 : integer }").value();
  // The two schemas differ in the marks after *Pair and *Person: () makes a map from the pair's
  // two fields, (name) a map keyed by that field. The bytes have the same form either way, so a
  // sender without the marks can write elements that the reader must refuse.
  auto reader = pf::SprotoSchema::parse(
      ".Pair { key 0 : string  value 1 : integer }  .Bag { pairs 0 : *Pair()  people 1 : *Person(name) }"
      ".Person { name 0 : string  age 1 : integer }").value();
  struct Case {
    Table sent;
    bool ok;
    const char* why;
  } cases[] = {
      {{{"pairs", {{{"key", "a"}, {"value", 1}}}}}, true, "key and value"},
      {{{"pairs", {{{"key", "a"}, {"value", 1}}, {{"key", "b"}}}}}, false, "a pair without its value"},
      {{{"pairs", {{{"value", 1}}}}}, false, "a pair without its key"},
      {{{"people", {{{"name", "a"}}}}}, true, "a keyed element needs only its key"},
      {{{"people", {{{"age", 3}}}}}, false, "a keyed element without its key"},
  };
  for (const auto& c : cases) {
    // The sender's type has to accept the incomplete elements too, so that the refusal comes from
    // the reader.
    std::string bytes = pf::SprotoEncoder::encode(*sender->findType("Bag"), c.sent).value();
    EXPECT_EQ(decodes(*reader->findType("Bag"), bytes), c.ok) << c.why;
  }
  // The encoder does not write a pair it would refuse to read.
  EXPECT_FALSE(pf::SprotoEncoder::encode(*reader->findType("Bag"), {{"pairs", {{"a", nullptr}}}}).ok());
}

TEST(SprotoHostileInput, PackedGroupsThatRunPastTheEndAreRejected) {
  struct Case {
    // A mask byte has one bit for each nonzero byte in a group of eight, and those bytes follow
    // it: 07 names three. ff starts a run of raw groups, and the byte after it is their number
    // less one, so ff 01 needs 16 bytes and gets nine.
    const char* hex;
    const char* why;
  } cases[] = {
      {"07 41 42", "mask names three bytes, two follow"},
      {"ff", "run marker without its count"},
      {"ff 00 01 02 03", "run of one group with four bytes"},
      {"ff 01 01 02 03 04 05 06 07 08 09", "run of two groups with nine bytes"},
      {"51 03 1c 02 f1 05 41 6c 69 63 01", "last group cut off"},
  };
  for (const auto& c : cases) EXPECT_FALSE(pf::sprotoUnpack(fromHex(c.hex)).ok()) << c.why;
  EXPECT_TRUE(pf::sprotoUnpack("").ok());
  // Zero groups expand eightfold; the bound stops a small input from growing without limit.
  std::string zeros(1000, '\0');
  // Each zero is a mask that names no bytes and unpacks to eight zeros: 1000 * 8 = 8000.
  EXPECT_EQ(pf::sprotoUnpack(zeros).value().size(), 8000u);
  // The full 8000 bytes would go past the bound of 4000, and the result is an error, not a
  // shortened output.
  EXPECT_FALSE(pf::sprotoUnpack(zeros, 4000).ok());
}

TEST(SprotoHostileInput, BadPackagesAreErrorsOfTheHost) {
  pf::SprotoHost host(schema());
  // Attaching the schema lets this host send requests too, but none is sent here, so no session is
  // waiting for an answer.
  host.attach(schema());
  struct Case {
    // In the package header tag 0 is the type and tag 1 the session. Hex 64 is 100 / 2 - 1 = 49, a
    // protocol the schema lacks. A slot of 01 skips the type, and the 08 after it is session 3. In
    // the last case 04 is protocol 1, hello, and the record behind it announces data but ends
    // there.
    std::string bytes;
    const char* why;
  } cases[] = {
      {"", "empty package"},
      {fromHex("01 02"), "header without its slots"},
      {pf::sprotoPack(fromHex("01 00 64 00")), "unknown protocol tag"},
      {pf::sprotoPack(fromHex("02 00 01 00 08 00")), "answer to a session never asked"},
      {pf::sprotoPack(fromHex("00 00")), "answer without a session"},
      {pf::sprotoPack(fromHex("01 00 04 00 01 00 00 00")), "request whose record is cut off"},
  };
  for (const auto& c : cases) EXPECT_FALSE(host.dispatch(c.bytes).ok()) << c.why;
}

}  // namespace
