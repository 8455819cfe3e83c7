// Feeds arbitrary bytes to the rich label's markup parser as both implicit tag kinds, and reads
// every attribute of every record as the label does. Nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ui/uikit/LabelParser.h"

// The parser prints a line for every fault of the markup, which is nearly every input here: its
// output goes nowhere, so that the run's log holds the fuzzer's own report (written to stderr).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const int kind : {mj::LabelParser::kDefaultTypeDiv, mj::LabelParser::kDefaultTypeDiv1}) {
    for (const mj::LabelRecord& record : mj::LabelParser::parse(text, kind)) {
      for (const auto& [key, value] : record.attributes) (void)mj::LabelParser::valueText(value);
    }
  }
  return 0;
}
