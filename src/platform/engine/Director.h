#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TransitionFade.h"

namespace pf {

// How the design size maps onto the window (the frame).
enum class ResolutionPolicy {
  ShowAll,      // the whole design area, letter-boxed
  FixedWidth,   // the design width fills the frame; the height follows the frame's shape
  FixedHeight,  // the design height fills the frame; the width follows the frame's shape
};

// The frame loop and the running scene. One per process; reset() gives tests a clean one.
//
// A scene change asked for with replaceScene happens at the start of the next mainLoopStep. Without a
// transition the old scene exits and is cleaned up, then the new one enters. With "FADE" the new
// scene enters at once (it is the running scene from then on) while the old one starts its exit; the
// old one exits and is cleaned up when the fade ends, and the new one hears that its entering
// transition is over. Touches and keys are held off during a fade.
class Director {
 public:
  static constexpr const char* kEventComeToBackground = "event_come_to_background";
  static constexpr const char* kEventComeToForeground = "event_come_to_foreground";
  static constexpr const char* kTransitionFade = "FADE";

  static Director& getInstance();
  // Ends the running scenes (exit and cleanup), drops every timer, action and listener, and restores
  // the default sizes. For tests.
  static void reset();

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

  // One frame: pending scene change, timers, actions, fade, then drawing through the draw hook.
  void mainLoopStep(float dt);
  std::uint64_t getTotalFrames() const { return totalFrames_; }
  // Virtual seconds until a frame has work to do: 0 while a scene change waits or, unpaused, a fade
  // or an action runs; otherwise until the next timer fires; none when nothing waits at all. Until
  // then (and until input arrives) a frame would change nothing, so the frame loop may sleep.
  std::optional<double> getTimeToNextWork() const;
  // Lets dt pass without a frame when no work falls within it: the clocks move on, nothing runs,
  // nothing is drawn. False, having done nothing, when work is due within dt.
  bool passStillTime(float dt);

  void runWithScene(const ScenePtr& scene);
  // transition: "" for none or "FADE" (any letter case) with a duration in seconds; anything else
  // is logged and treated as none. With no running scene this runs the scene at once.
  void replaceScene(const ScenePtr& scene, const std::string& transition = "", float duration = 0);
  ScenePtr getRunningScene() const { return runningScene_; }
  // The fade in progress, or nullptr.
  TransitionFadePtr getTransition() const { return transition_; }
  bool isInTransition() const { return transition_ != nullptr; }

  // A paused director still counts time on the scheduler clock but runs no timers, actions or fades.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // Asks the owner of the main loop to stop calling mainLoopStep (the app is exiting).
  void end() { ending_ = true; }
  bool isEnding() const { return ending_; }

  // Announce the application leaving and returning to the screen (custom events on the dispatcher).
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return inBackground_; }

  // --- sizes ---
  void setFrameSize(const Size& frameSize);
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignSize(const Size& designSize, ResolutionPolicy policy = ResolutionPolicy::ShowAll);
  const Size& getDesignSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  // The area that scenes lay out in, in design points.
  Size getWinSize() const { return winSize_; }
  Size getVisibleSize() const { return winSize_; }
  Vec2 getVisibleOrigin() const { return {}; }
  // Frame pixels per design point, and where the design area sits in the frame (pixels, y down).
  float getFrameScale() const { return frameScale_; }
  Rect getViewport() const;
  // Scale between resource pixels and design points (1 unless a resource set says otherwise).
  void setContentScaleFactor(float factor) { contentScaleFactor_ = factor > 0 ? factor : 1; }
  float getContentScaleFactor() const { return contentScaleFactor_; }
  // A frame pixel position (origin top left) in design coordinates (origin bottom left).
  Vec2 convertToGL(const Vec2& framePoint) const;

  // Called at the end of every frame with the node to draw: the fade while one runs, otherwise the
  // running scene. The render layer installs it.
  void setDrawHook(std::function<void(Node& root)> hook) { drawHook_ = std::move(hook); }
  // Exceptions from timers, actions and listeners go here (default: they propagate).
  void setErrorHandler(const ErrorHandler& handler);

 private:
  Director();
  void resetState();
  void applyPendingScene();
  void startScene(const ScenePtr& scene);
  void endScene(const ScenePtr& scene);
  void finishTransition();
  void updateSizes();

  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;

  ScenePtr runningScene_;
  ScenePtr pendingScene_;
  bool pendingFade_ = false;
  float pendingDuration_ = 0;
  TransitionFadePtr transition_;
  bool inputWasEnabled_ = true;  // restored when the fade ends

  bool paused_ = false;
  bool inBackground_ = false;
  bool ending_ = false;
  std::uint64_t totalFrames_ = 0;

  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  Size winSize_;
  float frameScale_ = 1;
  float contentScaleFactor_ = 1;
  std::function<void(Node&)> drawHook_;
};

}  // namespace pf
