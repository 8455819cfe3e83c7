#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/views/package/HomePackageIconNode.h"
#include "platform/engine/EventListener.h"

namespace mj {

class HomePackageBoardNode;

// What the board tells its target (the home content root) when a pack's icon is tapped.
class HomePackageBoardTarget : public virtual ViewTarget {
 public:
  virtual void homePackageBoardOnClickd(HomePackageBoardNode&, HomePackageIconNode&) {}
};

// The board of the stored gift packs: one icon per pack, four to a row filled from the top, on a
// stretched background as wide as the fullest row. A touch on the board itself never reaches what
// lies behind it. Its origin is its top-left corner.
class HomePackageBoardNode : public NodeBase {
 public:
  static constexpr const char* kBackground = "#home_btn_cflb_bg.png";
  static constexpr int kColumns = 4;
  static constexpr float kCell = HomePackageIconNode::kSize;
  static constexpr float kMargin = 12;

  // `redPointData`: per pack id the [goods, award] flags; `deltaTime` goes to every icon.
  HomePackageBoardNode(const pf::Table& redPointData, float deltaTime);

  void updateUi(const pf::Table& storageList);
  const std::vector<HomePackageIconNodePtr>& getIcons() const { return icons_; }
  const pf::NodePtr& getBackground() const { return background_; }
  // The board's rectangle in screen points.
  pf::Rect getBoardRect() const;

 private:
  void iconClicked(HomePackageIconNode& icon);

  pf::Table redPointData_;
  float deltaTime_;
  pf::NodePtr background_;
  std::vector<HomePackageIconNodePtr> icons_;
  pf::TouchListenerPtr touchListener_;
};
using HomePackageBoardNodePtr = std::shared_ptr<HomePackageBoardNode>;

}  // namespace mj
