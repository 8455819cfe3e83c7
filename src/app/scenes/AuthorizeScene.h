#pragma once
#include "app/scenes/SceneShell.h"
#include "platform/base/Table.h"

namespace mj {

// Shell of the channel-authorization scene; `mode` is 1 when guest mode is open, else 0.
class AuthorizeScene : public SceneShell {
 public:
  explicit AuthorizeScene(const pf::Table& params)
      : SceneShell("AuthorizeScene", "账号授权"), mode_(params.is_object() ? params.value("mode", 0) : 0) {}
  int getMode() const { return mode_; }

 private:
  int mode_;
};

}  // namespace mj
