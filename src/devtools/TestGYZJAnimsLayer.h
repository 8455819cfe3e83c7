#pragma once
#include <memory>

#include "ui/views/game/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Plays the Guiyang chicken catch once, with ten chicken tiles of one random face around the table
// (four right, one left, two below, three above) shown 2.5 s after the tap. The button hides for
// good: a second run needs the window opened again.
class TestGYZJAnimsLayer : public TestLayerBase {
 public:
  static constexpr const char* kPlayTitle = "播放动画";
  static constexpr int kAnimZ = 10;

  static std::shared_ptr<TestGYZJAnimsLayer> create();

  // The flipped tile whose chicken is the face (1 to 27): the one before it in its suit.
  static int flippedFor(int face);
  // Plays the catch with the face drawn now; returns the layer that plays it.
  std::shared_ptr<ZhuoJiAlertLayer> play();
  int getFace() const { return face_; }

 protected:
  void buildContent() override;

 private:
  VKButtonPtr button_;
  int face_ = 0;
};

}  // namespace mj
