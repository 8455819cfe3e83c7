#pragma once
#include <memory>
#include <vector>

#include "platform/ui/EditBox.h"
#include "ui/uikit/GoldDropAnimateNode.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Plays the falling-gold effect with four typed parameters (coins, shortest and longest fall, bounce
// damping), starting with the values of the arena red envelope. Each tap starts another effect.
class TestGoldDropAnimateNode : public TestLayerBase {
 public:
  static constexpr const char* kPlayTitle = "播  放";
  static constexpr int kEffectZ = 100;

  static std::shared_ptr<TestGoldDropAnimateNode> create();

  const std::vector<pf::EditBoxPtr>& getInputs() const { return inputs_; }
  // Starts an effect with the boxes' values; the effect removes itself at its end.
  std::shared_ptr<GoldDropAnimateNode> play();

 protected:
  void buildContent() override;

 private:
  std::vector<pf::EditBoxPtr> inputs_;
};

}  // namespace mj
