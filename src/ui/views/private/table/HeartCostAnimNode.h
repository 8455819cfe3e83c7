#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"

namespace mj {

class HeartCostAnimNode;
using HeartCostAnimNodePtr = std::shared_ptr<HeartCostAnimNode>;

// The heart cost of a game set over a seat: a number backing, the amount as "-" and large digits,
// then the heart icon with the same digits, each in turn in steps of 0.18 s. Hiding the node as a
// whole has no effect: only its parts appear and disappear.
class HeartCostAnimNode : public NodeBase {
 public:
  static constexpr float kStep = 0.18f;
  static constexpr float kPartScale = 0.5f;
  static constexpr float kHeartScale = 1.2f;
  static constexpr int kAnimTag = 41;

  static HeartCostAnimNodePtr create();
  HeartCostAnimNode();

  void playAnim(long long amount);
  void setVisible(bool visible) override;

  const pf::NodePtr& getBacking() const { return backing_; }
  const pf::NodePtr& getTopLine() const { return topLine_; }
  const pf::NodePtr& getHeartLine() const { return heartLine_; }

  // The markup of the two lines for an amount.
  static std::string topLineText(long long amount);
  static std::string heartLineText(long long amount);

 private:
  void initLayout();

  pf::NodePtr backing_, topLine_, heartLine_;
};

}  // namespace mj
