#pragma once
#include <string>

#include "app/controllers/StandInController.h"

namespace mj {

// The base of the table controllers, standing in until the table screens are built.
class GameControllerBase : public StandInController {
 public:
  GameControllerBase() : StandInController("GameControllerBase", "牌桌") {}

 protected:
  GameControllerBase(std::string className, std::string title)
      : StandInController(std::move(className), std::move(title)) {}
};

}  // namespace mj
