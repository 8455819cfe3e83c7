#pragma once
#include <string>

#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the home screen, standing in until that screen is built. It shows the
// record's `toast`, when given, for 3 s once the screen has entered.
class HomeController : public StandInController {
 public:
  static constexpr double kToastSeconds = 3;

  HomeController() : StandInController("HomeController", "大厅") {}
  void ctor(const pf::Table& params) override;
  void onEnterTransitionFinish() override;
  const std::string& getToast() const { return toast_; }

 private:
  std::string toast_;
};

}  // namespace mj
