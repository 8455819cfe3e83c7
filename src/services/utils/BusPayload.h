#pragma once
#include <any>
#include <utility>

#include "platform/base/Table.h"

namespace mj {

// What a bus event carries: plain data, and an object where a sender passes one (a dialog, a request).
// A payload with neither is "none".
struct BusPayload {
  pf::Table data;
  std::any object;

  BusPayload() = default;
  BusPayload(pf::Table value) : data(std::move(value)) {}
  BusPayload(pf::Table value, std::any obj) : data(std::move(value)), object(std::move(obj)) {}

  bool isNone() const { return data.is_null() && !object.has_value(); }
  // The object as T, or nullptr when it holds something else.
  template <class T>
  const T* getObject() const {
    return std::any_cast<T>(&object);
  }
};

}  // namespace mj
