// Feeds arbitrary bytes to the activity centre as a template page of an installed package, and
// fills and refills the page it gives with an activity's texts. Nothing may crash, hang or read
// outside the input; a page nested past the reader's limit, or larger than a page may be, is a
// failed load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "services/models/activity/ActivityData.h"
#include "ui/views/activity/ActivityTplPage.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/FixedAdvanceFont.h"
#include "platform/ui/FontMetrics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  // Texts are measured, not drawn: no font files are opened.
  pf::FontMetrics::use(std::make_shared<pf::FixedAdvanceFont>());
  pf::FileUtils::getInstance().setWritablePath(fuzzing::FuzzScratch::get().root());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzScratch::get().write("activity_tpl_4/src/ActivityTemplateLayer.json",
                                    std::string_view(reinterpret_cast<const char*>(data), size));
  const auto activity = mj::ActivityData::create(
      pf::Table{{"id", 31}, {"name", "周末"}, {"detail", "打满十局"}, {"count", 2}, {"tplId", 4}, {"btnTitle", "领取"}});
  const pf::Table params{{"dir", "activity_tpl_4"}, {"size", {{"width", 676}, {"height", 460}}}};
  if (auto page = mj::ActivityTplPage::create("src/ActivityTemplateLayer.json", params, activity)) {
    page->addActivityCount(-1);
    page->reloadView();
  }
  return 0;
}
