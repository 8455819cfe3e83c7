/*
 * Keeps a toast text from the entry parameters and shows it once the enter transition has
 * finished.
 */
#include "app/controllers/HomeController.h"

namespace mj {

void HomeController::ctor(const pf::Table& params) {
  StandInController::ctor(params);
  setEnableAutoLogin(true);
  // The key must be known to exist before the const lookup; a toast that is not text is ignored.
  if (params.is_object() && params.contains("toast") && params["toast"].is_string()) {
    toast_ = params["toast"].get<std::string>();
  }
}

void HomeController::onEnterTransitionFinish() {
  StandInController::onEnterTransitionFinish();
  if (!toast_.empty()) addToast(toast_, kToastSeconds);
}

}  // namespace mj
