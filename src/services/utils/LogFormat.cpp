/*
 * Fills a printf format into a string in two passes, one to measure and one to write; a null
 * format or a failed measurement gives an empty string.
 */
#include "services/utils/LogFormat.h"

#include <cstdarg>
#include <cstdio>

namespace mj::detail {

std::string formatPrintf(const char* format, ...) {
  if (!format) return {};
  va_list args;
  va_start(args, format);
  va_list copy;
  // Measuring uses up the list it reads, so it runs on a copy and the writing pass gets the
  // untouched one.
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (size > 0) {
    out.resize(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(size));
  }
  va_end(args);
  return out;
}

}  // namespace mj::detail
