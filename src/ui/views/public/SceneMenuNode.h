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
  // The 56-point strip across the top of the screen and the backing under the return button, both
  // anchored at their top-left corner in the screen's top-left corner; a screen whose menu lies
  // above its profile bar lays them under the bar itself.
  static pf::NodePtr newTopBar();
  static pf::NodePtr newReturnBacking();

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
