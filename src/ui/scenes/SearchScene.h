#pragma once
#include "ui/controllers/SearchController.h"
#include "ui/scenes/SceneBase.h"

namespace mj {

// The scene of the table search screen.
class SearchScene : public SceneBase {
 public:
  SearchScene() : SceneBase("SearchScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<SearchController>(params); }
};

}  // namespace mj
