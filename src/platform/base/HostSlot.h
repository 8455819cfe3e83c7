#pragma once
#include <memory>

namespace pf {

// The binding of one host interface that a lower layer owns: the composition root binds its
// implementation at start-up; while none is bound, the interface's own defaults answer. Derive as
// `class X : public HostSlot<X>`; X must be constructible with no arguments.
template <class Interface>
class HostSlot {
 public:
  static Interface& get() {
    static Interface defaults;
    const std::shared_ptr<Interface>& host = bound();
    return host ? *host : defaults;
  }
  // Binds the implementation; null goes back to the defaults.
  static void bind(std::shared_ptr<Interface> host) { bound() = std::move(host); }
  // The implementation bound now; null while the defaults answer.
  static std::shared_ptr<Interface> getBound() { return bound(); }

 private:
  static std::shared_ptr<Interface>& bound() {
    static std::shared_ptr<Interface> host;
    return host;
  }
};

}  // namespace pf
