/*
 * Logs each call first and then answers it from a script keyed by method name. Both entry points
 * share one log and one script, and differ in the fallback result they offer for a method nobody
 * scripted.
 */
#include "platform/native/RecordingNativeCall.h"

#include "platform/native/JniSignature.h"

namespace pf {

NativeResult RecordingNativeCall::callStaticMethod(const std::string& className,
                                                   const std::string& method,
                                                   const std::vector<Table>& args,
                                                   const std::string& signature) {
  // Recorded before the answer is chosen, so calls scripted to fail are listed too.
  calls_.push_back({className, method, Table(args), signature, false});
  return scripted(method, JniSignature::neutralValue(JniSignature::resultType(signature)));
}

NativeResult RecordingNativeCall::callClassMethod(const std::string& className,
                                                  const std::string& method, const Table& namedArgs,
                                                  NativeHandler handler) {
  calls_.push_back({className, method, namedArgs, "", static_cast<bool>(handler)});
  NativeResult result = scripted(method, nullptr);
  // A failed call, or one without a callback, leaves the earlier callback in place.
  if (handler && result.ok) handler_ = std::move(handler);
  return result;
}

void RecordingNativeCall::answer(const std::string& method, Table value) {
  // Replaces any earlier answer or failure for the method and stays in force for all later calls.
  script_[method] = NativeResult{true, std::move(value)};
}

void RecordingNativeCall::fail(const std::string& method) { script_[method] = NativeResult{}; }

std::vector<RecordingNativeCall::Call> RecordingNativeCall::callsOf(const std::string& method) const {
  std::vector<Call> out;
  for (const auto& call : calls_) {
    if (call.method == method) out.push_back(call);
  }
  return out;
}

NativeResult RecordingNativeCall::scripted(const std::string& method, Table neutral) const {
  const auto it = script_.find(method);
  // The class name plays no part in the match.
  if (it != script_.end()) return it->second;
  return NativeResult{true, std::move(neutral)};
}

}  // namespace pf
