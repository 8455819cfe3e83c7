#pragma once
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What a scene menu tells its target: the return button was clicked, the menu as the argument.
class SceneMenuTarget : public virtual ViewTarget {
 public:
  virtual void sceneMenuDidClickedBack(NodeBase&) {}
};

// The menu of a lobby screen: the top strip, the return button at the top left and the screen's
// title image beside it. Params: `hideTopBar`, `isNotBack` (no return button, and so no title),
// `isNotBackBg` (no backing image under the return button), `titleUrl`.
class SceneMenuNode : public NodeBase {
 public:
  explicit SceneMenuNode(const pf::Table& params = pf::Table::object());

  // None when not made.
  const pf::NodePtr& getTopBar() const { return topBar_; }
  const VKButtonPtr& getReturnBtn() const { return returnBtn_; }
  const pf::NodePtr& getTitleImage() const { return titleImage_; }

 private:
  pf::NodePtr topBar_;
  VKButtonPtr returnBtn_;
  pf::NodePtr titleImage_;
};

}  // namespace mj
