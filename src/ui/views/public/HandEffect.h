#pragma once
#include <memory>
#include <optional>

#include "platform/engine/Node.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// A tapping hand that shows the player where to touch, with either the discard hint text or a
// glowing ring. Built from one parameter record, then adjusted through setters that return it.
class HandEffect : public pf::Node {
 public:
  enum class Dir { Left = 1, Right = 2 };     // the side the hand comes from; Right mirrors it
  enum class Type { Bowen = 1, GuangQuan = 2 };  // hint text, or glowing ring
  enum class HandModel { One = 1, Two = 2 };     // one slow press, or a double tap and a pause

  static constexpr const char* kRingAtlas = "res/anims/table_btn_a_grow.plist";

  struct Params {
    Type tutorialType = Type::GuangQuan;
    float moveLen = 5;
    pf::Vec2 pos;
    HandModel handModel = HandModel::One;
    std::optional<float> actionTime;  // 0.3 s for One, 2 s for Two
    std::optional<Dir> dir;           // none: the hand is centred on its position
  };

  static std::shared_ptr<HandEffect> create() { return create(Params()); }
  static std::shared_ptr<HandEffect> create(const Params& params);
  explicit HandEffect(const Params& params);

  // Points the hand (and restarts the ring); the first call also makes the hand.
  std::shared_ptr<HandEffect> setDir(std::optional<Dir> dir);
  // A missing coordinate keeps the old one.
  std::shared_ptr<HandEffect> setHeadPosition(std::optional<float> x, std::optional<float> y);
  // Adds the hint text once.
  void playBowen(std::optional<Dir> dir);
  // Replaces the glowing ring.
  void playGuangquan(std::optional<Dir> dir);

  const pf::SpritePtr& getHand() const { return hand_; }
  const pf::LabelPtr& getBowen() const { return bowen_; }
  const pf::SpritePtr& getGuangquan() const { return guangquan_; }

 private:
  void createHand();
  std::shared_ptr<HandEffect> self();

  Params params_;
  float actionTime_;
  pf::SpritePtr hand_;
  pf::LabelPtr bowen_;
  pf::SpritePtr guangquan_;
};

}  // namespace mj
