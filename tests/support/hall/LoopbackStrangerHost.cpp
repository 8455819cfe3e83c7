/*
 * Accepts an application to uid_ once it has been pending for kAnswerDelay since the step that
 * first saw it; seen at 10, it is accepted by the first step at 12 or later.
 */
#include "support/hall/LoopbackStrangerHost.h"

#include <cstdio>

void LoopbackStrangerHost::step(double seconds) {
  for (const pf::Table& application : rooms_.applicationsTo(uid_)) {
    const int applicant = application.value("fromuid", 0);
    const double seen = seen_.try_emplace(applicant, seconds).first->second;
    if (seconds - seen < kAnswerDelay) continue;
    std::printf("%s accepts the application of %d: %d\n", "发财", applicant, rooms_.answerApplication(uid_, applicant, true));
    std::fflush(stdout);
    seen_.erase(applicant);
  }
}
