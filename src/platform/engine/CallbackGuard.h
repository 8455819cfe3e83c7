#pragma once
#include <exception>
#include <functional>
#include <string>

namespace pf {

// Receives exceptions that escape callbacks run by the engine (timers, actions, listeners).
using ErrorHandler = std::function<void(const std::string& where, const std::string& what)>;

// Runs fn; an exception goes to the handler when one is set, otherwise it propagates.
template <typename Fn>
void runGuarded(const ErrorHandler& handler, const char* where, Fn&& fn) {
  if (!handler) {
    fn();
    return;
  }
  try {
    fn();
  } catch (const std::exception& e) {
    handler(where, e.what());
  } catch (...) {
    handler(where, "unknown exception");
  }
}

}  // namespace pf
