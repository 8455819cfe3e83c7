#pragma once
#include <string>

#include "app/scenes/SceneShell.h"
#include "platform/base/Table.h"

namespace mj {

// Shell of the home scene: shows the record's `toast`, when given, for 3 s after its entry.
class HomeScene : public SceneShell {
 public:
  explicit HomeScene(const pf::Table& params);
  const std::string& getToast() const { return toast_; }
  void onEnterTransitionDidFinish() override;

 private:
  std::string toast_;
};

}  // namespace mj
