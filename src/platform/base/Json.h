#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Table.h"

namespace pf {

// Parses JSON text without throwing. On failure returns nothing, stores the reason in *error when
// given, and logs one line naming `source` (a file name or the caller's purpose). Text nested more
// than 512 levels deep is refused, so that outside input cannot exhaust the stack later.
std::optional<Table> parseJson(std::string_view text, std::string* error = nullptr,
                               std::string_view source = "json");

// Writes a table as JSON text; indent < 0 gives the compact one-line form. Invalid UTF-8 in texts
// is replaced rather than thrown.
std::string dumpJson(const Table& table, int indent = -1);

}  // namespace pf
