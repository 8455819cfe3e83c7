#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/base/Table.h"

namespace pf {

// Deepest nesting of lists and maps that any JSON text from outside may have. Copying, comparing
// and dumping a table recurse once per level, so deeper input could overflow the stack; our own
// files nest a few dozen levels at most.
inline constexpr int kJsonMaxDepth = 256;

// The one reader of JSON text: the table, or the reason it was refused. Text nested deeper than
// kJsonMaxDepth is refused while it is read, before a tree of that depth exists.
Result<Table> readJson(std::string_view text);

// readJson that logs a refusal in one line naming `source` (a file name or the caller's purpose),
// with the reason; none for refused text.
std::optional<Table> parseJson(std::string_view text, std::string_view source = "json");

// Writes a table as JSON text; indent < 0 gives the compact one-line form. Invalid UTF-8 in texts
// is replaced rather than thrown.
std::string dumpJson(const Table& table, int indent = -1);

// The text with every byte that does not belong to a valid UTF-8 character replaced by U+FFFD.
std::string validUtf8(std::string_view text);
// The value with its texts and keys made valid UTF-8 as validUtf8 does, at every level: texts from
// outside pass through it where they enter, so that whatever stores them can write them as JSON.
Table validTexts(Table value);

// A short form of a value for error messages: scalars as JSON cut to `maxLength` characters,
// lists and maps by their size only, so a message never walks a deep value.
std::string jsonSummary(const Table& value, std::size_t maxLength = 40);

}  // namespace pf
