#pragma once
#include <optional>
#include <string>
#include <utility>

namespace pf {

// Outcome of a local step that may fail: a value, or the reason it failed in words.
template <class T>
class Result {
 public:
  static Result success(T value) {
    Result r;
    r.value_ = std::move(value);
    return r;
  }
  static Result failure(std::string error) {
    Result r;
    r.error_ = std::move(error);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::string& error() const { return error_; }
  // The value, or the fallback after a failure (whose reason is dropped).
  T valueOr(T fallback) const& { return ok() ? *value_ : std::move(fallback); }
  T valueOr(T fallback) && { return ok() ? std::move(*value_) : std::move(fallback); }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace pf
