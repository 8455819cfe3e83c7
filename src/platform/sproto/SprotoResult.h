#pragma once
#include "platform/base/Result.h"

namespace pf {

// Outcome of a codec step: a value, or the reason it failed. The codec never throws on bad input.
template <class T>
using SprotoResult = Result<T>;

}  // namespace pf
