#pragma once

namespace mj {

// A dialog that reports a failed login itself (the switch-account dialog): a failed HTTP login
// while it is open goes to it with the answer's result code, and no network-error dialog follows.
class LoginFailReceiver {
 public:
  virtual ~LoginFailReceiver() = default;
  virtual void loginFail(int code) = 0;
};

}  // namespace mj
