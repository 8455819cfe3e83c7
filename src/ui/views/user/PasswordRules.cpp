/*
 * Checks the typed texts of the forms and picks the tip for the first broken rule.
 */
#include "ui/views/user/PasswordRules.h"

#include "services/utils/TextFunctions.h"

namespace mj {

bool PasswordRules::isLegal(const std::string& text) {
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_') return false;
  }
  return true;
}

std::string PasswordRules::checkPassword(const std::string& text, const char* emptyTip, const char* lengthTip) {
  if (text.empty()) return emptyTip;
  if (getCharCount(text) < kMinLength) return lengthTip;
  // Comes after the empty check because isLegal accepts an empty text; the bytes of non-ASCII
  // characters fail it.
  if (!isLegal(text)) return kIllegal;
  return "";
}

}  // namespace mj
