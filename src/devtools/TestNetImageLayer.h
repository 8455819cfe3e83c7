#pragma once
#include <memory>

#include "ui/uikit/NetImage.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Two network images of the same sample picture side by side: the first with a default picture
// until it has arrived, the second with none.
class TestNetImageLayer : public TestLayerBase {
 public:
  static constexpr const char* kDefaultSprite = "#btn_a_juhuang.png";

  static std::shared_ptr<TestNetImageLayer> create();
  TestNetImageLayer() = default;

  const std::shared_ptr<NetImage>& getImage(int index) const { return index == 0 ? first_ : second_; }

 protected:
  void buildContent() override;

 private:
  std::shared_ptr<NetImage> first_;
  std::shared_ptr<NetImage> second_;
};

}  // namespace mj
