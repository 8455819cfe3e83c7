#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devtools/TestListeningLayer.h"

namespace mj {

// A tool window whose controls are a centred column of text buttons (32-point titles), top to
// bottom in the order they were added, each calling one operation.
class TestButtonColumnLayer : public TestListeningLayer {
 public:
  static constexpr float kFontSize = 32;

  using TestListeningLayer::TestListeningLayer;

  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  // The button of a title, none when there is no such button.
  VKButtonPtr findButton(const std::string& title) const;
  // Runs the action of the button of a title; false when there is none.
  bool press(const std::string& title);
  // The stored player id, read at the moment of a press (0 when there is none).
  static std::int64_t storedUid();

 protected:
  VKButtonPtr addButton(const std::string& title, std::function<void()> action);
  // A toast of the prefix and the payload's `data` text ("nil" without one) for a raw native
  // callback event; the bridge announces none today, so these stay silent.
  void listenForCallbackText(const std::string& name, const std::string& prefix);
  // Places the column centred on the screen with `step` points between the buttons' centres.
  void layoutColumn(float step);

 private:
  std::vector<VKButtonPtr> buttons_;
  std::vector<std::pair<std::string, std::function<void()>>> actions_;
};

}  // namespace mj
