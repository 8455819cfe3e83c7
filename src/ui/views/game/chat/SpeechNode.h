#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/base/Table.h"
#include "platform/engine/EventListener.h"

namespace mj {

class SpeechNode;
using SpeechNodePtr = std::shared_ptr<SpeechNode>;

// The push-to-talk button of the table: a microphone, crossed out while the player is silenced.
// It reports a press on it ("onTouchBegan"), a release on it ("onTouchEnded") and, while enabled,
// a finger moved more than 40 points away ("onTouchCanceled"); after a cancel the release is quiet.
// A finger lifted off the button before it strayed that far also reports "onTouchCanceled", so the
// table abandons the clip instead of recording on until its limit. The bubble under the microphone
// grows to the pressed scale while held.
class SpeechNode : public NodeBase {
 public:
  static constexpr const char* kTouchBegan = "onTouchBegan";
  static constexpr const char* kTouchEnded = "onTouchEnded";
  static constexpr const char* kTouchCanceled = "onTouchCanceled";
  static constexpr float kCancelDistance = 40;
  static constexpr float kSize = 64;
  static constexpr const char* kMicroImage = "icon_micro_ok.png";
  static constexpr const char* kSilenceMicroImage = "icon_micro_no.png";
  using ClickedListener = std::function<void(SpeechNode& button, const std::string& phase)>;

  static SpeechNodePtr create();
  SpeechNode();

  // Arms the touch handling; until then the button takes no touches. A second call changes nothing.
  void addTouchListener();
  void setClickedListener(ClickedListener listener) { listener_ = std::move(listener); }
  // {isSilence}: switches the microphone; no data or an unchanged value changes nothing.
  void resetData(const std::optional<pf::Table>& data);
  bool getSilence() const { return isSilence_; }
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  float getOnScale() const { return onScale_; }
  void setOnScale(float scale) { onScale_ = scale; }
  const pf::NodePtr& getBackground() const { return background_; }
  // The microphone shown now: kMicroImage, or kSilenceMicroImage while muted.
  const char* getMicroImage() const { return isSilence_ ? kSilenceMicroImage : kMicroImage; }
  const pf::NodePtr& getMicSprite() const { return micSprite_; }
  const pf::NodePtr& getSilenceSprite() const { return silenceSprite_; }

  // The touch steps, as the listener calls them.
  bool touchBegan(const pf::Touch& touch);
  void touchMoved(const pf::Touch& touch);
  void touchEnded(const pf::Touch& touch);

 private:
  void report(const char* phase);
  void showPressed(bool pressed);

  ClickedListener listener_;
  pf::NodePtr background_, micSprite_, silenceSprite_;
  pf::TouchListenerPtr touchListener_;
  pf::Vec2 touchStart_;
  bool isSilence_ = false;
  bool enabled_ = true;
  bool tracking_ = false;
  float onScale_ = 1.2f;
};

}  // namespace mj
