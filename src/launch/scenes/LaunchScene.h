#pragma once
#include <functional>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"

namespace mj::launch {

// What the launcher's scenes share: their layout, sized to the whole screen, and in developer builds
// the "跳过" button in the top right corner that ends the scene on touch down, and the hot update's
// developer info when it is asked for.
class LaunchScene : public pf::Scene {
 public:
  static constexpr float kSkipFontSize = 32;

  // The skip button; none in release builds.
  const pf::TextPtr& getSkipButton() const { return skip_; }
  const pf::NodePtr& getLayout() const { return layout_; }

 protected:
  void loadLayout(const std::string& name);
  void addSkipButton(std::function<void()> onSkip);
  // The hot update's developer info, in developer builds when the launcher store asks for it.
  void addRegengDebugInfo();

 private:
  pf::NodePtr layout_;
  pf::TextPtr skip_;  // a text that takes touches, sized to its text
};

}  // namespace mj::launch
