#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A rain of spinning gold coins over an area: in each of 5 columns coins appear above the area at
// random, fall under one acceleration to its bottom edge, bounce once to a fraction of their fall
// and drop out of sight 100 points below it. A coin starting at the lowest height (1.5 column
// heights) takes exactly minTotalTime; every coin has ended by maxTotalTime, when the callback
// comes. When maxTotalTime leaves no room for start delays, every coin starts at once and the
// callback still comes at maxTotalTime. The node never removes itself.
//
// Parameters: size (the screen size), count (coins in all, count / 5 a column), minTotalTime,
// maxTotalTime, shuaijian (the bounce height as a fraction of the height fallen). The callback is
// given apart.
class GoldDropAnimateNode : public NodeBase {
 public:
  static constexpr int kColumns = 5;
  static constexpr float kSinkDepth = 100;
  static constexpr const char* kAtlas = "anims/gold_anim.plist";
  static constexpr const char* kSound = "sound/get_drowgold.";

  struct GoldParams {
    const char* format;
    int startFrame;
    int endFrame;
    float speed;  // seconds per frame
  };
  static const std::array<GoldParams, 4>& goldKinds();

  using Callback = std::function<void(GoldDropAnimateNode&)>;
  GoldDropAnimateNode(const pf::Table& params, Callback callback = {});

  // The acceleration that brings a coin from 1.5 h through its three legs in exactly `minTotalTime`.
  static double accelerationOf(double h, double minTotalTime, double shuaijian);
  // The total time of a coin starting at height y.
  static double totalTimeOf(double y, double a, double shuaijian);

 private:
  // Lays the columns out and queues their coins; the constructor runs it once.
  void initLayout();
  struct Legs {
    double fall, rise, sink;
  };
  static Legs legTimesOf(double y, double a, double s);
  void newCell(const pf::NodePtr& column, int coins);
  static void newGoldSprite(pf::Node& column, float x, float y, double a, double s);
  static const GoldParams& getRandomGoldParams();

  pf::Size size_;
  int count_ = 0;
  double minTotalTime_ = 0;
  double maxTotalTime_ = 0;
  double shuaijian_ = 0;
  Callback callback_;
};

}  // namespace mj
