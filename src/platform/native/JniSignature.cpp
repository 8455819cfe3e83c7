/*
 * Cuts a JNI method signature into type codes by scanning its text. The arguments lie between the
 * parentheses and are taken one code at a time; the result is whatever follows the last ')'.
 */
#include "platform/native/JniSignature.h"

namespace pf {
namespace {

// The length of the type code that starts at `at`: arrays take their element's code, objects run to ';'.
std::size_t typeLength(std::string_view text, std::size_t at) {
  // For "[I" this steps over the bracket and returns 2; "[Ljava/lang/String;" counts through its
  // semicolon.
  std::size_t end = at;
  while (end < text.size() && text[end] == '[') ++end;
  if (end < text.size() && text[end] == 'L') {
    const std::size_t semicolon = text.find(';', end);
    end = semicolon == std::string_view::npos ? text.size() : semicolon;
  }
  // An unfinished code takes the rest of the text, so the length is at least 1 and the loop in
  // argumentTypes always moves on.
  return end < text.size() ? end + 1 - at : text.size() - at;
}

}  // namespace

std::vector<std::string> JniSignature::argumentTypes(std::string_view signature) {
  std::vector<std::string> types;
  const std::size_t open = signature.find('(');
  const std::size_t close = signature.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return types;
  const std::string_view args = signature.substr(open + 1, close - open - 1);
  for (std::size_t at = 0; at < args.size();) {
    const std::size_t length = typeLength(args, at);
    types.emplace_back(args.substr(at, length));
    at += length;
  }
  return types;
}

std::string JniSignature::resultType(std::string_view signature) {
  const std::size_t close = signature.rfind(')');
  return close == std::string_view::npos ? "" : std::string(signature.substr(close + 1));
}

Table JniSignature::neutralValue(std::string_view type) {
  if (type == "Z") return false;
  if (type == "I" || type == "J" || type == "F" || type == "D" || type == "S" || type == "B") return 0;
  if (type == "Ljava/lang/String;") return "";
  // Objects, arrays, "V" and unlisted codes all end up here.
  return nullptr;
}

}  // namespace pf
