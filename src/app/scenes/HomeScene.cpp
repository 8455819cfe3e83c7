/*
 * Keeps the toast text given at construction and shows it once the entry transition has finished;
 * a missing or non-string value shows nothing.
 */
#include "app/scenes/HomeScene.h"

namespace mj {

HomeScene::HomeScene(const pf::Table& params) : SceneShell("HomeScene", "大厅") {
  if (params.is_object() && params.contains("toast") && params["toast"].is_string()) {
    toast_ = params["toast"].get<std::string>();
  }
}

void HomeScene::onEnterTransitionDidFinish() {
  SceneShell::onEnterTransitionDidFinish();
  if (!toast_.empty()) controller_->addToast(toast_, 3);
}

}  // namespace mj
