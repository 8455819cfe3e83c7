#pragma once

#include "platform/base/StepTask.h"

namespace mj {

// Long work of the rules engine cut into slices: the platform's step task.
using MjStepTask = pf::StepTask;

}  // namespace mj
