#pragma once
#include <functional>
#include <memory>

#include "ui/uikit/NodeBase.h"

namespace mj {

class PrivateGameStartAnimNode;
using PrivateGameStartAnimNodePtr = std::shared_ptr<PrivateGameStartAnimNode>;

// The opening of a game set in a private room: a dark layer over the screen, two glints, the title
// on its red backing and a bloom, in frame steps of 0.06 s; the callback runs at the twentieth
// step, the parts hide at the next. Hiding the node as a whole has no effect.
class PrivateGameStartAnimNode : public NodeBase {
 public:
  static constexpr float kStep = 0.06f;
  static constexpr int kBloomFrames = 7;
  static constexpr const char* kBloomAtlas = "res/anims/opening.plist";
  static constexpr const char* kBloomName = "opening_xl";
  static constexpr unsigned char kShadeOpacity = 180;
  static constexpr int kAnimTag = 42;

  static PrivateGameStartAnimNodePtr create();
  PrivateGameStartAnimNode();

  void playAnim(std::function<void()> callback);
  void setVisible(bool visible) override;

  const pf::NodePtr& getShade() const { return shade_; }
  const pf::NodePtr& getSmallGlint() const { return smallGlint_; }
  const pf::NodePtr& getLargeGlint() const { return largeGlint_; }
  const pf::NodePtr& getBacking() const { return backing_; }
  const pf::NodePtr& getTitle() const { return title_; }
  const pf::NodePtr& getBloom() const { return bloom_; }

 private:
  void initLayout();

  pf::NodePtr shade_, smallGlint_, largeGlint_, backing_, title_, bloom_;
};

}  // namespace mj
