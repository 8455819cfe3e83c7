#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Node.h"

namespace mj {

// An attribute value as the markup typed it: true/false, a number or a text.
using LabelValue = std::variant<bool, double, std::string>;

// One run of the rich label's markup: the tag it belongs to, its attributes and its text.
struct LabelRecord {
  std::string labelname;               // lower case; "" for a tag without letters or digits
  std::optional<std::string> content;  // none for a self-closing tag
  std::map<std::string, LabelValue> attributes;  // keys in lower case
  // Filled while the label builds its elements.
  std::vector<std::string> charlist;
  std::vector<pf::NodePtr> nodelist;

  const LabelValue* find(const std::string& key) const;
};

// The rich label's tag parser. A tag is a "<" with the ">" that balances it; there is no escape, so
// text that comes from players goes through RichLabel::escape first. Messages go to the console.
class LabelParser {
 public:
  static constexpr int kDefaultTypeDiv = 1;   // implicit tag "div": one element per character
  static constexpr int kDefaultTypeDiv1 = 2;  // implicit tag "div1": one element per run

  // The records of the text in text order, wrapped first in the implicit tag unless the text begins
  // and ends with a tag with something between them.
  static std::vector<LabelRecord> parse(const std::string& text, int defaultLabelType);

  // The typed form of a value as written.
  static LabelValue typedValue(const std::string& written);
  // A value as text; numbers in their shortest decimal form ("0", "255", "0.5").
  static std::string valueText(const LabelValue& value);
};

}  // namespace mj
