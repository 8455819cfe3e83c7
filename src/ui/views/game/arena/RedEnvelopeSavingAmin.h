#pragma once
#include <array>
#include <functional>
#include <memory>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// The pool envelope of the team-formed screen: an open envelope whose total rises while the entry
// coins fly in. Each new total squashes the front pocket and leaves a fading ghost of the pocket
// and the number in front; the three gold piles in its opening fade in one after another.
class RedEnvelopeSavingAmin : public NodeBase {
 public:
  static constexpr float kSquashTime = 0.1f;
  static constexpr float kSquashScaleX = 0.9f;
  static constexpr std::uint8_t kGhostOpacity = 80;
  static constexpr float kGhostScale = 1.2f;
  static constexpr float kGhostHold = 0.15f;
  static constexpr float kGhostFadeTime = 0.1f;
  static constexpr const char* kGhostName = "ghost";
  static constexpr const char* kCaption = "总参赛金";

  static std::shared_ptr<RedEnvelopeSavingAmin> create();
  RedEnvelopeSavingAmin();

  // The new total, shown even when it equals the one shown (the squash and the ghost still play).
  void playGoldAnim(long long total);
  // The gold pile of layer 1, 2 or 3 fades in over `duration`, then the callback runs.
  void playGold1Anim(float duration, std::function<void()> callback = {}) { playGoldLayerAnim(0, duration, std::move(callback)); }
  void playGold2Anim(float duration, std::function<void()> callback = {}) { playGoldLayerAnim(1, duration, std::move(callback)); }
  void playGold3Anim(float duration, std::function<void()> callback = {}) { playGoldLayerAnim(2, duration, std::move(callback)); }

  long long getTotal() const { return total_; }
  const pf::LabelPtr& getTotalLabel() const { return totalLabel_; }
  const pf::SpritePtr& getFrontSprite() const { return front_; }
  // Layer 0 to 2.
  const pf::SpritePtr& getGoldLayer(int index) const { return goldLayers_.at(static_cast<std::size_t>(index)); }
  pf::Size getEnvelopeSize() const;

 private:
  void initLayout();
  void playGoldLayerAnim(int index, float duration, std::function<void()> callback);
  static pf::LabelPtr newTotalLabel(const std::string& text);
  void addGhost(const pf::NodePtr& ghost);

  long long total_ = 0;
  pf::SpritePtr body_;
  pf::SpritePtr front_;
  std::array<pf::SpritePtr, 3> goldLayers_;
  pf::LabelPtr totalLabel_;
};

using RedEnvelopeSavingAminPtr = std::shared_ptr<RedEnvelopeSavingAmin>;

}  // namespace mj
