#pragma once
#include <string>

namespace mj {

// The input checks of the password and account dialogs. Each gives the tip of the first failed
// check, or "" when the text passes.
class PasswordRules {
 public:
  static constexpr int kMinLength = 6;
  static constexpr int kMaxLength = 16;
  static constexpr const char* kEmpty = "密码不能为空!";
  static constexpr const char* kBadLength = "密码长度不正确!（6-16）";
  static constexpr const char* kNewEmpty = "新密码不能为空!";
  static constexpr const char* kNewBadLength = "新密码长度不正确!（6-16）";
  static constexpr const char* kIllegal = "密码存在非法字符！(它只由字母、数字和下划线组成)";
  static constexpr const char* kConfirmEmpty = "确认密码不能为空!";
  static constexpr const char* kOldEmpty = "原密码不能为空!";
  static constexpr const char* kMismatch = "密码不一致!";
  static constexpr const char* kAccountEmpty = "账号不能为空!";
  static constexpr const char* kLoginFailed = "账号或密码错误";

  // Empty, then fewer than six characters, then a character other than letters, digits and '_'.
  static std::string checkPassword(const std::string& text, const char* emptyTip, const char* lengthTip);
  static std::string checkFilled(const std::string& text, const char* emptyTip) { return text.empty() ? emptyTip : ""; }
  static bool isLegal(const std::string& text);
};

}  // namespace mj
