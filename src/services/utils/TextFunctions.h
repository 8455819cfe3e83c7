#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

// Global text helpers: truth values from text, UTF-8 counting and cutting for nicknames and
// input fields, placeholders, phone numbers, discounts. Counting walks the bytes: a byte above
// 128 starts a character of three bytes, any other byte is a character of its own.
namespace mj {

// A number as the program writes it: whole numbers without a point, others in their shortest
// decimal form.
std::string numberText(double value);
// Any plain value as text: texts unchanged, numbers by numberText, booleans "true"/"false",
// nothing as "nil", tables as their JSON.
std::string valueText(const pf::Table& value);

// true for "true", "True", "TRUE", "1" and true; false for "false", "False", "FALSE", "0" and
// false; anything else gives the default taken as a truth value (nothing counts as false).
bool BoolWithString(const pf::Table& value, const pf::Table& defaultValue = nullptr);

int getCharCount(const std::string& text);

struct NicknameCharCount {
  int width = 0;                      // three-byte characters count 2, others 1
  std::optional<std::string> prefix;  // longest whole-character prefix within the limit
};
NicknameCharCount getNicknameCharCount(const std::string& text, int limit);

// The characters of the text, each as its own text; empty for an empty text.
std::vector<std::string> workListWithString(const std::string& text);

// The text when it has at most n bytes, else its first n characters (at least one).
std::string SubStringWithLength(const std::string& text, int n);

// Display width: one-byte characters add unit / 2, longer UTF-8 characters add unit.
double getCharLen(const std::string& text, double unit);

// Replaces every "#name#" by the text of the map's value under name; a value is inserted as it
// stands (a placeholder inside it stays), a name without a value stays in the text.
std::string convertFormatTxt(const std::string& text, const pf::Table& values);

// Eleven characters: "1", one of 3, 4, 5, 7, 8, then nine decimal digits.
bool CheckIsMobile(const std::string& text);

// 80 gives "8折", 75 gives "75折".
std::string DicountString(std::int64_t discount);

}  // namespace mj
