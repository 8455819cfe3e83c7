#pragma once
#include <string>

#include "services/utils/LogValue.h"

// Developer dumps and a character-by-character print of a text.
namespace mj {

// A readable dump through the logging, in developer builds only (the debug level is 0 in
// release builds).
void dump_debug(const LogValue& value, const std::string& description = "<var>");

// One log line per character (three bytes for a byte above 128, one otherwise); "empty" for a
// blank text.
void print_char(const std::string& text);

}  // namespace mj
