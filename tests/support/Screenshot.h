#pragma once
#include <cstddef>
#include <string>

#include "platform/render/Image.h"
#include "support/DrawnScreen.h"
#include "support/TempDir.h"

namespace testsupport {

// Renders the running scene through the software renderer into <test output>/<name>.png (for people
// to look at) and returns the picture for the test to check. A stand-in drawn for a missing picture
// fails the test by name: every screen's art is in the package.
inline pf::Image screenshot(const std::string& name) { return screenshotWithAllArt(name); }

// The share of pixels (0 to 1) in which two pictures of one size differ; 1 when the sizes differ.
inline double differingShare(const pf::Image& a, const pf::Image& b) {
  if (a.width() != b.width() || a.height() != b.height() || a.width() == 0 || a.height() == 0) return 1;
  std::size_t differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += !(a.pixel(x, y) == b.pixel(x, y));
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

}  // namespace testsupport
