#pragma once
#include <optional>
#include <string>
#include <utility>

namespace pf {

// Outcome of a codec step: a value, or the reason it failed. The codec never throws on bad input.
template <class T>
class SprotoResult {
 public:
  static SprotoResult success(T value) {
    SprotoResult r;
    r.value_ = std::move(value);
    return r;
  }
  static SprotoResult failure(std::string error) {
    SprotoResult r;
    r.error_ = std::move(error);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::string& error() const { return error_; }

 private:
  SprotoResult() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace pf
