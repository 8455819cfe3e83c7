/*
 * Turns an operation's compact text description into the values each platform's call needs. The
 * space-separated argument words are split on demand, and each word is parted at its colon into a
 * name and a text mark. For Android the names are matched to positions and the values reordered;
 * for iOS they become entries of a dictionary.
 */
#include "platform/native/NativeOperation.h"

#include <algorithm>
#include <string>

#include "platform/native/JniSignature.h"

namespace pf {
namespace {

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // For the last word find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    out.push_back(text.substr(start, end - start));
    at = end;
  }
  return out;
}

NativeOperation::Argument argumentOf(std::string_view word) {
  const std::size_t colon = word.find(':');
  if (colon == std::string_view::npos) return {word, false};
  // Any suffix other than "text" is dropped without marking the argument.
  return {word.substr(0, colon), word.substr(colon + 1) == "text"};
}

Table asText(const Table& value) { return value.is_string() ? value : Table(value.dump()); }

}  // namespace

std::vector<NativeOperation::Argument> NativeOperation::arguments() const {
  std::vector<Argument> out;
  for (std::string_view word : words(args)) out.push_back(argumentOf(word));
  return out;
}

std::vector<std::size_t> NativeOperation::javaPositions() const {
  const std::vector<Argument> own = arguments();
  std::vector<std::size_t> positions;
  if (javaArgs.empty()) {
    for (std::size_t i = 0; i < own.size(); ++i) positions.push_back(i);
    return positions;
  }
  // The Java order leads: with args "a b" and javaArgs "b a" the positions are 1, 0.
  for (std::string_view word : words(javaArgs)) {
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (own[i].name == argumentOf(word).name) positions.push_back(i);
    }
  }
  return positions;
}

std::vector<Table> NativeOperation::javaValues(const std::vector<Table>& values) const {
  const std::vector<std::string> types = JniSignature::argumentTypes(javaSignature);
  std::vector<Table> out;
  for (std::size_t position : javaPositions()) {
    // A value list shorter than the arguments reads as null at the end.
    const Table& value = position < values.size() ? values[position] : Table();
    // The size of `out` is the Java position about to be filled, so the type is looked up in Java
    // order, not in the operation's own.
    out.push_back(value.is_null() && out.size() < types.size()
                      ? JniSignature::neutralValue(types[out.size()])
                      : value);
  }
  return out;
}

Table NativeOperation::iosValues(const std::vector<Table>& values) const {
  Table out = Table::object();
  if (ios != IosCall::Named) return out;
  const std::vector<Argument> own = arguments();
  for (std::size_t i = 0; i < own.size() && i < values.size(); ++i) {
    if (values[i].is_null()) continue;
    out[std::string(own[i].name)] = own[i].iosText ? asText(values[i]) : values[i];
  }
  return out;
}

}  // namespace pf
