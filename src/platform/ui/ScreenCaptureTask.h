#pragma once
#include <functional>
#include <string>

namespace pf {

// Screen capture with a completion callback: the picture is taken once the current frame has been
// drawn (at the next scheduler tick), saved as PNG, or JPEG for ".jpg"/".jpeg", and the callback
// learns whether it worked and the full path. A name without a folder goes into the writable folder.
class ScreenCaptureTask {
 public:
  using Callback = std::function<void(bool succeeded, const std::string& outputFile)>;
  static void captureScreen(Callback callback, const std::string& filename);
};

}  // namespace pf
