#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// How the UI reads the fields of plain tables (answers, pushes, dialog parameters): a missing or
// mistyped field reads as absent, never as an error.
class TableFields {
 public:
  // The field of an object; null for anything else or a missing key.
  static const pf::Table& field(const pf::Table& table, const char* key);
  // A numeric field as an int; the fallback for anything else.
  static int intOf(const pf::Table& table, const char* key, int fallback);
  // True only for a boolean field that is true.
  static bool flagOf(const pf::Table& table, const char* key);
  // A text field; empty for anything else.
  static std::string textOf(const pf::Table& table, const char* key);
};

}  // namespace mj
