#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>

namespace mj {

// A short list of facts kept in place: a decomposition has at most a handful of groups, so the
// scoring never allocates. More than the capacity is a caller's fault.
template <class T, std::size_t Capacity = 16>
class GuoBiaoFactList {
 public:
  void push_back(const T& item) {
    if (size_ == Capacity) throw std::length_error("GuoBiaoFactList: too many entries");
    items_[size_++] = item;
  }
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace mj
