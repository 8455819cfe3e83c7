#pragma once
#include <array>
#include <functional>
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewArgs.h"

namespace mj {

// The level-up celebration: a box, the new level's big digits (with the old level and an arrow
// below) and a title drop in one after another with sparks and screen shakes, and the dialog
// closes itself 2 s after the title. It needs the level-up atlas; without it none is made.
class UpdateLevel : public AlertLayerBase {
 public:
  static constexpr const char* kAtlas = "anims/levelup.plist";
  static constexpr float kStartScale = 2;
  static constexpr float kStepTime = 0.08f;
  static constexpr float kBoxWait = 0.3f;
  static constexpr float kDigitsWait = 0.06f;
  static constexpr float kCloseAfterTitle = 2;
  static constexpr float kDigitsTime = kStepTime + kBoxWait;
  static constexpr float kTitleTime = kDigitsTime + kStepTime + kDigitsWait;

  // Params {oldLevel, newLevel}; none when the atlas is missing.
  static std::shared_ptr<UpdateLevel> create(const AlertViewArgs& args);
  static void registerView();
  explicit UpdateLevel(const AlertViewArgs& args);

  // Empty: the steps below replace the pop-in.
  void show(bool /*holdInput*/ = false, float /*delay*/ = 0) override {}
  void close(pf::Node* sender = nullptr) override;

  int getOldLevel() const { return oldLevel_; }
  int getNewLevel() const { return newLevel_; }
  // The pieces by z order (also their tag); none before their step.
  pf::NodePtr getPiece(int z) const;

 private:
  void build();
  void at(float time, std::function<void()> step);
  void boxStep();
  void digitsStep();
  void titleStep();
  pf::NodePtr levelNode() const;
  void addPiece(const pf::NodePtr& piece, pf::Vec2 at, int z);
  struct Sparks {
    pf::Vec2 at;
    int z = 0;
    float distance = 0;
    int emitMax = 0;
    bool glow = false;
    float glowScale = 1;
    pf::Vec2 glowAt;
    int glowZ = 0;
    std::array<pf::Vec2, 3> shake;
  };
  void addParticle__(const Sparks& sparks, float delay);

  int oldLevel_ = 0;
  int newLevel_ = 0;
  pf::Vec2 centre_;
};

}  // namespace mj
