#pragma once
#include <string>
#include <vector>

#include "services/utils/AppMiddleManagerNative.h"

namespace mj {

// The bridge on Android: each native operation is one call of the static method of the same name of
// the app's class com.queyue.util.JNI, with positional arguments and its JNI type signature. Results
// that come later arrive through Event_callBack and Pay_callBack, called by name.
class AppMiddleManager_android : public AppMiddleManagerNative {
 public:
  static constexpr const char* kClassName = "com.queyue.util.JNI";

  explicit AppMiddleManager_android(pf::NativeCall* call);

  // Voice messages play through the audio manager's effects, silent while sound is off.
  void speech_play(const std::string& path) override;

 protected:
  pf::NativeResult reach(pf::NativeCall& call, const pf::NativeOperation& operation,
                         const std::vector<pf::Table>& values) override;
};

}  // namespace mj
