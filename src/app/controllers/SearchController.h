#pragma once
#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the table search screen, standing in until that screen is built.
class SearchController : public StandInController {
 public:
  SearchController() : StandInController("SearchController", "配桌") {}
};

}  // namespace mj
