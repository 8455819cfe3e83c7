#pragma once
#include <string_view>
#include <vector>

#include "platform/base/Table.h"

namespace pf {

// One operation of the phones' native layer, described once for every platform. The method bears
// the operation's name on both. Its arguments come in the operation's own order and are named as
// the iOS dictionary names them; an argument written "name:text" travels to iOS as text. Android
// passes them by position in the order of `javaArgs` (the same order when empty), with the JNI type
// signature; an empty signature means Android serves the operation without a native call.
// How the iOS layer takes an operation.
enum class IosCall {
  Named,   // one dictionary of the named arguments
  NoArgs,  // an empty dictionary, whatever the other platforms pass
  None,    // iOS serves the operation without a native call
};

struct NativeOperation {
  struct Argument {
    std::string_view name;
    bool iosText = false;
  };

  std::string_view name;
  std::string_view javaSignature;
  std::string_view args = {};
  std::string_view javaArgs = {};
  IosCall ios = IosCall::Named;

  std::vector<Argument> arguments() const;
  // The positions in `arguments()` of the values Android passes, in the Java order; an unknown
  // name gives no position.
  std::vector<std::size_t> javaPositions() const;

  // The operation's values placed for each platform. Absent values (null) go to Android as the
  // neutral value of their Java type and are left out of the iOS dictionary.
  std::vector<Table> javaValues(const std::vector<Table>& values) const;
  Table iosValues(const std::vector<Table>& values) const;
};

}  // namespace pf
