/*
 * Places two images of one configured address side by side, differing only in whether a default
 * picture is given.
 */
#include "devtools/TestNetImageLayer.h"

#include "platform/engine/Director.h"
#include "devtools/TestDevSettings.h"

namespace mj {

std::shared_ptr<TestNetImageLayer> TestNetImageLayer::create() { return TestLayerBase::make<TestNetImageLayer>(); }

void TestNetImageLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const std::string url = TestDevSettings::text("sampleImage");
  first_ = NodeBase::create<NetImage>(url, std::string(kDefaultSprite));
  second_ = NodeBase::create<NetImage>(url, std::string());
  int i = 0;
  // The offsets are -60 and +60, so the 100 wide images stand 120 apart with a gap of 20.
  for (const auto& image : {first_, second_}) {
    image->setContentSize(pf::Size(100, 100));
    image->setPosition(screen.width / 2 - 60 + 120 * i++, 100);
    addChild(image, 2);
  }
}

}  // namespace mj
