// Feeds arbitrary bytes to the rich label's markup parser as both implicit tag kinds, and reads
// every attribute of every record as the label does. Nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/uikit/LabelParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const int kind : {mj::LabelParser::kDefaultTypeDiv, mj::LabelParser::kDefaultTypeDiv1}) {
    for (const mj::LabelRecord& record : mj::LabelParser::parse(text, kind)) {
      for (const auto& [key, value] : record.attributes) (void)mj::LabelParser::valueText(value);
    }
  }
  return 0;
}
