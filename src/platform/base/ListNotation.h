#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Table.h"

namespace pf {

// Reads the list notation of the hot-update file lists and the hand frame-config files: an optional head "local <name> =", one
// table, an optional tail "return <name>". A table holds named fields (name = value) and array items
// (a value alone, numbered from 1); a value is a text in double quotes (no escapes), a decimal number
// or a table. The files are data: this reads them and never runs anything.
class ListNotation {
 public:
  // The top table: an array when it holds only array items, else an object whose array items sit
  // under their numbers ("1", "2", ...). Nothing when the text breaks the notation.
  static std::optional<Table> parse(std::string_view text);

 private:
  explicit ListNotation(std::string_view text) : text_(text) {}
  bool document(Table& out);
  bool table(Table& out, int depth);
  bool value(Table& out, int depth);
  bool text(std::string& out);
  bool number(Table& out);
  std::string_view identifier();
  void skipBlanks();
  bool take(char c);

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace pf
