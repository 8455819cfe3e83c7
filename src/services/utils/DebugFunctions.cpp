/*
 * Forwards debug dumps in developer builds and logs a text character by character.
 */
#include "services/utils/DebugFunctions.h"

#include "services/utils/LogDump.h"
#include "services/utils/TextFunctions.h"

namespace mj {

void dump_debug(const LogValue& value, const std::string& description) {
  if constexpr (!kIsRelease) dump(value, description);
}

void print_char(const std::string& text) {
  // An empty text also finds no visible character, so it logs "empty" too.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    print_app("empty");
    return;
  }
  for (const std::string& c : workListWithString(text)) print_app(c.c_str());
}

}  // namespace mj
