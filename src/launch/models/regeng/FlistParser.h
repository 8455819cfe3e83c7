#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Table.h"

namespace mj::launch {

// Reads the table notation of the hot-update file lists: an optional head "local <name> =", one
// table, an optional tail "return <name>". A table holds named fields (name = value) and array items
// (a value alone, numbered from 1); a value is a text in double quotes (no escapes), a decimal number
// or a table. The lists are data: this reads them and never runs anything.
class FlistParser {
 public:
  // The top table: an array when it holds only array items, else an object whose array items sit
  // under their numbers ("1", "2", ...). Nothing when the text breaks the notation.
  static std::optional<pf::Table> parse(std::string_view text);

 private:
  explicit FlistParser(std::string_view text) : text_(text) {}
  bool document(pf::Table& out);
  bool table(pf::Table& out, int depth);
  bool value(pf::Table& out, int depth);
  bool text(std::string& out);
  bool number(pf::Table& out);
  std::string_view identifier();
  void skipBlanks();
  bool take(char c);

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace mj::launch
