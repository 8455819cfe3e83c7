// Feeds arbitrary bytes to the unpacker, the struct decoder and the RPC host. The first byte picks
// the entry point; nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoEncoder.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"

namespace {

const char* kSchema = R"(
.package { type 0 : integer  session 1 : integer }
.Person { name 0 : string  age 1 : integer  marital 2 : boolean  children 3 : *Person  photo 4 : binary }
.Pair { key 0 : string  value 1 : integer }
.Data {
  numbers 0 : *integer  bools 1 : *boolean  number 2 : integer  bignumber 3 : integer  double 4 : double
  doubles 5 : *double  fpn 6 : integer(2)  people 7 : *Person(name)  pairs 8 : *Pair()  names 9 : *string
  rates 10 : *integer(3)  one 11 : Person
}
foobar 1 { request Person  response Data }
keepalive 2 {}
push 3 { request Data }
)";

const pf::SprotoSchema& schema() {
  static auto s = pf::SprotoSchema::parse(kSchema).value();
  return *s;
}

std::shared_ptr<const pf::SprotoSchema> sharedSchema() {
  static auto s = pf::SprotoSchema::parse(kSchema).value();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: {
      auto unpacked = pf::sprotoUnpack(input);
      // Packing any bytes and unpacking them gives them back, zero-padded.
      std::string again = pf::sprotoUnpack(pf::sprotoPack(input)).value();
      if (again.substr(0, input.size()) != input || again.size() % 8 != 0) __builtin_trap();
      break;
    }
    case 1:
      pf::SprotoDecoder::decode(*schema().findType("Data"), input);
      break;
    case 2: {
      auto decoded = pf::SprotoDecoder::decode(*schema().findType("Person"), input);
      // Whatever decodes must encode again.
      if (decoded && !pf::SprotoEncoder::encode(*schema().findType("Person"), decoded.value().value)) __builtin_trap();
      break;
    }
    case 3: {
      pf::SprotoHost host(sharedSchema());
      host.attach(sharedSchema());
      host.request("foobar", {{"name", "x"}}, 1);
      host.dispatch(input);
      break;
    }
  }
  return 0;
}
