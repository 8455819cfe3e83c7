/*
 * Turns values into the text of a label in two layers: static functions convert, clean and join
 * sub-values, while the chained methods each append exactly one entry to fields_, and str() puts
 * ";" between the entries.
 */
#include "services/models/st/STLabel.h"

#include "services/utils/TextFunctions.h"

namespace mj {

std::string STLabel::changeString(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // Replacement is one for one, so "a;b,c" becomes "a*b*c" and the length stays the same.
    if (c == ';' || c == ',' || c == '$' || c == '"' || c == '\n' || c == '\r' || c == '\t') c = '*';
  }
  return out;
}

std::string STLabel::field(const pf::Table& value) {
  return changeString(valueText(value));
}

STLabel& STLabel::add(const pf::Table& value) {
  fields_.push_back(field(value));
  return *this;
}

std::string STLabel::rowText(const std::vector<pf::Table>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ",";
    out += field(values[i]);
  }
  return out;
}

std::string STLabel::joinedText(const pf::Table& list, const std::string& separator) {
  std::string out;
  // Through joined() a value that is no list still takes up one field, an empty one, so the fields
  // after it keep their positions.
  if (!list.is_array()) return out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += separator;
    out += field(list[i]);
  }
  return out;
}

STLabel& STLabel::row(const std::vector<pf::Table>& values) {
  fields_.push_back(rowText(values));
  return *this;
}

STLabel& STLabel::joined(const pf::Table& list, const std::string& separator) {
  fields_.push_back(joinedText(list, separator));
  return *this;
}

STLabel& STLabel::composed(const std::string& text) {
  fields_.push_back(text);
  return *this;
}

std::string STLabel::str() const {
  std::string out;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i > 0) out += ";";
    out += fields_[i];
  }
  return out;
}

}  // namespace mj
