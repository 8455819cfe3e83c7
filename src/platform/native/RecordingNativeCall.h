#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/native/NativeCall.h"

namespace pf {

// A stand-in native layer for tests and desktop tools: it records every call in order and answers
// each method from a script. Unscripted methods succeed with the neutral value of their JNI result
// type (false, 0, "" or null); on iOS, where no type is known, with null.
class RecordingNativeCall : public NativeCall {
 public:
  struct Call {
    std::string className;
    std::string method;
    Table args;             // Android: the positional list; iOS: the dictionary of named arguments
    std::string signature;  // Android only
    bool withHandler = false;
  };

  NativeResult callStaticMethod(const std::string& className, const std::string& method,
                                const std::vector<Table>& args,
                                const std::string& signature) override;
  NativeResult callClassMethod(const std::string& className, const std::string& method,
                               const Table& namedArgs, NativeHandler handler = {}) override;

  void answer(const std::string& method, Table value);  // the method succeeds with this result
  void fail(const std::string& method);                  // the method's call fails

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> callsOf(const std::string& method) const;
  void clearCalls() { calls_.clear(); }
  // The callback the last registering call handed over (iOS), empty when none.
  const NativeHandler& handler() const { return handler_; }

 private:
  NativeResult scripted(const std::string& method, Table neutral) const;

  std::vector<Call> calls_;
  std::map<std::string, NativeResult> script_;
  NativeHandler handler_;
};

}  // namespace pf
