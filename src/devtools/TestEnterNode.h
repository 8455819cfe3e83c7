#pragma once
#include <memory>

#include "platform/engine/EventListener.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class TestMenuLayer;
struct TestMenuEntry;

// The developer button "调试" with the version line under its word: a small grey tab hanging from
// the top edge into the one stretch of the top bar that every screen leaves free, between the things
// at the left (back buttons, scene titles such as "竞技模式", nicknames, the private table's heart
// counter, which end 320 points in) and the place of the centred title plates (the widest, the arena
// standings', reaches 190 points from the centre). A full-screen touch layer above it drives it: a
// touch elsewhere fades it and goes on to the scene below; a tap opens the test menu; a drag that
// carries the finger more than 44 points from its centre moves it instead.
class TestEnterNode : public NodeBase {
 public:
  static constexpr const char* kTitle = "调试";
  // Two short lines, so that the tab stays narrow.
  static constexpr const char* kVersionFormat = "版本：\n%s";
  static constexpr float kWidth = 56;
  static constexpr float kHeight = 56;
  // Half the width kept free around the screen's centre line for the title plates.
  static constexpr float kTitleHalfWidth = 191;
  static constexpr float kDragDistance = 44;
  static constexpr std::uint8_t kFadedBackground = 10;
  static constexpr std::uint8_t kFadedLabel = 100;
  static constexpr const char* kName = "TestEnterNode";
  static constexpr int kRootZ = 99;  // in the developer layer

  static std::shared_ptr<TestEnterNode> create();
  // The button of a developer layer (its getTestEnterLayer), or nullptr.
  static std::shared_ptr<TestEnterNode> of(const pf::Node& layer);
  // showTestMenu of the developer layer: forwarded to its button when there is one; the menu opened.
  static std::shared_ptr<TestMenuLayer> showTestMenu(const pf::Node& layer);
  TestEnterNode();

  const pf::NodePtr& getButtonNode() const { return button_; }
  const pf::LayerColorPtr& getBackground() const { return background_; }
  const pf::TextPtr& getLabel() const { return label_; }
  // "版本：" and, on a line of its own, the app's version, under the word.
  const pf::TextPtr& getVersionLabel() const { return versionLabel_; }
  bool isDragging() const { return dragging_; }

  std::shared_ptr<TestMenuLayer> showTestMenu();
  void menuDidSelected(TestMenuLayer& menu, const TestMenuEntry& entry);

  void onEnter() override;
  void onExit() override;

 private:
  void build();
  bool touchBegan(const pf::Touch& touch);
  void touchMoved(const pf::Touch& touch);
  void touchEnded(const pf::Touch& touch);
  bool isInside(const pf::Vec2& world) const;
  void setFaded(bool faded);

  pf::NodePtr button_;
  pf::LayerColorPtr background_;
  pf::TextPtr label_;
  pf::TextPtr versionLabel_;
  pf::NodePtr touchLayer_;
  pf::TouchListenerPtr listener_;
  bool dragging_ = false;
};

}  // namespace mj
