#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Table.h"

namespace pf {

// Reads JNI type signatures such as "(ILjava/lang/String;)Z": the argument types in order and the
// result type, each one type code ("I", "Z", "Ljava/lang/String;", "[I", ...).
class JniSignature {
 public:
  static std::vector<std::string> argumentTypes(std::string_view signature);
  // Empty when the signature has no ')'.
  static std::string resultType(std::string_view signature);
  // The value a Java method of this type takes or gives when there is nothing to pass: false, 0,
  // empty text, or null for objects and "V".
  static Table neutralValue(std::string_view type);
};

}  // namespace pf
