#pragma once
#include <memory>
#include <utility>

namespace testsupport {

// Binds one host interface (a pf::HostSlot) for the life of the object, null for its defaults, and
// puts back the binding it found.
template <class Host>
class ScopedHostBinding {
 public:
  explicit ScopedHostBinding(std::shared_ptr<Host> host) : previous_(Host::getBound()) {
    Host::bind(std::move(host));
  }
  ~ScopedHostBinding() { Host::bind(std::move(previous_)); }
  ScopedHostBinding(const ScopedHostBinding&) = delete;
  ScopedHostBinding& operator=(const ScopedHostBinding&) = delete;

 private:
  std::shared_ptr<Host> previous_;
};

}  // namespace testsupport
