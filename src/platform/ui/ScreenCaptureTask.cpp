/*
 * Works out the full path at once, then leaves the capture to a scheduled task that reports the
 * result, failure included, to the callback.
 */
#include "platform/ui/ScreenCaptureTask.h"

#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/ScreenCapture.h"

namespace pf {

void ScreenCaptureTask::captureScreen(Callback callback, const std::string& filename) {
  FileUtils& files = FileUtils::getInstance();
  const std::string path = filename.find('/') == std::string::npos ? files.getWritablePath() + filename : filename;
  // The task holds its own callback and path, so it does not depend on the caller's arguments.
  Director::getInstance().getScheduler().scheduleOnce(
      [callback = std::move(callback), path] {
        const bool saved = ScreenCapture::saveRunningScene(path);
        if (callback) callback(saved, path);
      },
      0);
}

}  // namespace pf
