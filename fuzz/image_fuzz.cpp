// Feeds arbitrary bytes to the picture decoder, as a downloaded head image or a packaged texture
// reaches it. Nothing may crash, hang, read outside the input or allocate beyond the decoded bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (const auto image = pf::Image::decode(bytes)) {
    if (static_cast<std::int64_t>(image->width()) * image->height() > pf::Image::kMaxPixels) __builtin_trap();
  }
  return 0;
}
