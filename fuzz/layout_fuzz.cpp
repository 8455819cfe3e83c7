// Feeds arbitrary bytes to the layout reader as a layout file found through the search paths, and
// plays the timeline it gives on the tree it gives for a second. Nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/FixedAdvanceFont.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/LayoutReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  // Texts are measured, not drawn: no font files are opened.
  pf::FontMetrics::use(std::make_shared<pf::FixedAdvanceFont>());
  pf::FileUtils::getInstance().setSearchPaths({fuzzing::FuzzScratch::get().root()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzScratch& scratch = fuzzing::FuzzScratch::get();
  scratch.write("res/ccs/fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
  pf::LayoutFile layout = pf::LayoutReader::load("res/ccs/fuzz.csb").valueOr({});
  if (layout && layout.timeline) {
    // Every frame of the timeline applied to the tree once.
    layout.timeline->startWithTarget(layout.root.get());
    layout.timeline->gotoFrameAndPlay(0, false);
    for (int i = 0; i < 64; ++i) layout.timeline->step(1.0f / 60.0f);
  }
  return 0;
}
