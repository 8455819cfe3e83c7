#include "launch/models/regeng/RegengVersionFile.h"

#include <cctype>

namespace mj::launch {
namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A whole decimal integer, blanks around it allowed.
std::optional<int> decimalNumber(const std::string& field) {
  const std::string text = trimmed(field);
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i == text.size() || text.size() - i > 9) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  }
  return std::stoi(text);
}

}  // namespace

RegengVersionFile::Version RegengVersionFile::parse(const std::string& text) {
  if (text.empty()) return {std::nullopt, 0};
  const auto comma = text.find(',');
  if (comma == std::string::npos) return {std::nullopt, 0};
  const auto next = text.find(',', comma + 1);
  const auto version = decimalNumber(text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
  if (!version) return {std::nullopt, 0};
  return {text.substr(0, comma), *version};
}

}  // namespace mj::launch
