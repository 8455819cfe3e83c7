#pragma once
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// Builds the label of one usage event: fields joined by ";", sub-values of a field joined by ",".
// Texts from callers and players are cleaned of every separator (changeString), so a field can
// never split; values become text by the label rules (whole numbers without a point, booleans
// "true"/"false", nothing as "nil").
class STLabel {
 public:
  // Replaces ";", ",", "$", double quote, line feed, carriage return and tab with "*".
  static std::string changeString(const std::string& text);
  // A value as label text, cleaned when it is text.
  static std::string field(const pf::Table& value);
  // Values as one field's text: each cleaned, joined by ",".
  static std::string rowText(const std::vector<pf::Table>& values);
  // The items of a list, each cleaned, joined by `separator`; "" for anything but a list.
  static std::string joinedText(const pf::Table& list, const std::string& separator);

  STLabel& add(const pf::Table& value);
  // Several sub-values in one field, joined by ",".
  STLabel& row(const std::vector<pf::Table>& values);
  // The items of a list joined by `separator` in one field (an empty list gives the empty text).
  STLabel& joined(const pf::Table& list, const std::string& separator);
  // A field this program composed itself from cleaned parts; written as it stands.
  STLabel& composed(const std::string& text);

  std::string str() const;

 private:
  std::vector<std::string> fields_;
};

}  // namespace mj
