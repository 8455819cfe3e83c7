#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HostLookup.h"

namespace testsupport {

// A name server that takes its time: while it lives it is the socket's resolver, and every lookup
// waits on the worker thread at a gate until the test opens it (its end opens it too), then gives
// `answer`'s result. Numeric addresses are never looked up, so tests use host names. The test waits
// on real conditions only, never on the virtual clock.
class SlowResolver {
 public:
  // The gate and the waits for a lookup give up after a minute of real time: far more than any
  // loaded machine takes, so an honest run never reaches it, while a lookup made on the frame
  // loop's own thread still ends in a failure rather than a hang.
  static constexpr std::chrono::seconds kGiveUp{60};

  explicit SlowResolver(pf::HostLookup::Resolver answer = fixed({"127.0.0.1"}, ""))
      : state_(std::make_shared<State>()) {
    state_->answer = std::move(answer);
    pf::HostLookup::setResolver([state = state_](const std::string& host, pf::HostLookup::Family family) {
      std::unique_lock<std::mutex> lock(state->mutex);
      ++state->started;
      state->hosts.push_back(host);
      state->changed.notify_all();
      state->changed.wait_for(lock, kGiveUp, [&] { return state->open; });
      lock.unlock();
      struct Returned {  // counted however the answer ends, a throw included
        State& state;
        ~Returned() {
          std::lock_guard<std::mutex> guard(state.mutex);
          ++state.returned;
          state.changed.notify_all();
        }
      } returned{*state};
      return state->answer(host, family);
    });
  }
  // Lets every lookup finish before the test's state goes away.
  ~SlowResolver() {
    open();
    waitReturned(started());
    pf::HostLookup::resetResolver();
  }
  SlowResolver(const SlowResolver&) = delete;
  SlowResolver& operator=(const SlowResolver&) = delete;

  static pf::HostLookup::Resolver fixed(std::vector<std::string> addresses, std::string error = {}) {
    return [addresses, error](const std::string&, pf::HostLookup::Family) {
      return pf::HostLookup::Result{addresses, error};
    };
  }

  void open() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->open = true;
    state_->changed.notify_all();
  }
  // Waits until that many lookups have started or returned (false at the give-up).
  bool waitStarted(int count = 1) { return waitFor([&] { return state_->started >= count; }); }
  bool waitReturned(int count = 1) { return waitFor([&] { return state_->returned >= count; }); }

  int started() const { return read(state_->started); }
  int returned() const { return read(state_->returned); }
  std::vector<std::string> hosts() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->hosts;
  }

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    pf::HostLookup::Resolver answer;
    bool open = false;
    int started = 0;
    int returned = 0;
    std::vector<std::string> hosts;
  };

  template <class Done>
  bool waitFor(Done done) {
    std::unique_lock<std::mutex> lock(state_->mutex);
    return state_->changed.wait_for(lock, kGiveUp, done);
  }
  int read(const int& field) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return field;
  }

  std::shared_ptr<State> state_;
};

}  // namespace testsupport
