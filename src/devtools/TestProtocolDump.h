#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// The protocol testers' text form of a table under a key: one line per value, keys sorted (numbers
// by value, the rest by their plain text), the keys of one table padded to its widest, nested tables
// four spaces further in; every line follows a line break, so the text begins with one. A list's
// entries are keyed 1, 2, ... as the server's scripts see them.
class TestProtocolDump {
 public:
  static std::string dump(const std::string& key, const pf::Table& value);
  // A key or a value as the dump writes it: strings quoted, absent values "nil".
  static std::string textOf(const pf::Table& value);
};

}  // namespace mj
