#pragma once
#include <string>

#include "platform/render/Image.h"
#include "platform/render/ScreenCapture.h"
#include "support/TempDir.h"

namespace testsupport {

// Renders the running scene through the software renderer into <test output>/<name>.png (for people
// to look at) and returns the picture for the test to check.
inline pf::Image screenshot(const std::string& name) {
  pf::Image image = pf::ScreenCapture::captureRunningScene();
  image.savePng((testOutputDir() / (name + ".png")).string());
  return image;
}

}  // namespace testsupport
