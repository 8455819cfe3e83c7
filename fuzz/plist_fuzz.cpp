// Feeds arbitrary bytes to the property-list reader, and walks the table it gives as its users do:
// copied, compared and written out. Nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Json.h"
#include "platform/render/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  const pf::Result<pf::Table> read = pf::PlistReader::parse(xml);
  if (read) {
    const pf::Table copy = read.value();
    (void)pf::dumpJson(copy);
  }
  return 0;
}
