#pragma once
#include <memory>

namespace mj {

// The binding of one host interface of the rules engine: the program binds its implementation at
// start-up; while none is bound, the interface's own defaults answer. Derive as
// `class X : public MjHostSlot<X>`; X must be constructible with no arguments.
template <class Interface>
class MjHostSlot {
 public:
  static Interface& get() {
    static Interface defaults;
    const std::shared_ptr<Interface>& host = bound();
    return host ? *host : defaults;
  }
  // Binds the implementation; null goes back to the defaults.
  static void bind(std::shared_ptr<Interface> host) { bound() = std::move(host); }

 private:
  static std::shared_ptr<Interface>& bound() {
    static std::shared_ptr<Interface> host;
    return host;
  }
};

}  // namespace mj
