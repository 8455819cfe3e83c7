#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace pf {

// Outcome of one call into the phone's own code: whether the call reached a method, and its result
// (null for methods without one).
struct NativeResult {
  bool ok = false;
  Table value;
};

// Callback the iOS layer keeps for texts that arrive later: the callback's name and the text.
using NativeHandler = std::function<void(const std::string& name, const std::string& text)>;

// The engine's door to the native layer of a phone. Android calls a static method of a class by name
// with positional arguments and the method's JNI type signature; iOS calls a class method with one
// dictionary of named arguments (an empty object when the method takes none), optionally handing over
// a callback. The desktop has no native layer and holds no NativeCall at all.
class NativeCall {
 public:
  virtual ~NativeCall() = default;

  virtual NativeResult callStaticMethod(const std::string& className, const std::string& method,
                                        const std::vector<Table>& args,
                                        const std::string& signature) = 0;

  virtual NativeResult callClassMethod(const std::string& className, const std::string& method,
                                       const Table& namedArgs, NativeHandler handler = {}) = 0;
};

}  // namespace pf
