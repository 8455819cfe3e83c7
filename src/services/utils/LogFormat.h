#pragma once
#include <string>
#include <type_traits>

namespace mj {
namespace detail {

std::string formatPrintf(const char* format, ...);

inline const char* printfArg(const std::string& text) { return text.c_str(); }
template <class T>
  requires(std::is_arithmetic_v<T> || std::is_pointer_v<T>)
T printfArg(T value) {
  return value;
}

}  // namespace detail

// A log text: the format itself when no arguments are given (a lone "%" stays as it is),
// otherwise the format filled in the manner of printf. std::string arguments are accepted for %s.
template <class... Args>
std::string formatLog(const char* format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return format ? std::string(format) : std::string();
  } else {
    return detail::formatPrintf(format, detail::printfArg(args)...);
  }
}

}  // namespace mj
