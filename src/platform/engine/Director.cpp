/*
 * Runs one frame at a time: the waiting scene change, then timers, then actions and the fade
 * unless paused, and last the draw hook. A change requested while a scene runs is only stored
 * until the next frame, so the scene is not torn down under the timer or action that asked for it.
 * During a fade two scenes are alive: runningScene_ is already the new one, and transition_ holds
 * the old one until finishTransition(). Frame and design sizes both feed updateSizes(), from which
 * the viewport and the point conversion follow.
 */
#include "platform/engine/Director.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Timing.h"

namespace pf {
namespace {
constexpr Size kDefaultSize{1138, 640};

bool isFade(const std::string& transition) {
  if (transition.size() != 4) return false;
  std::string upper = transition;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == Director::kTransitionFade;
}
}  // namespace

Director& Director::getInstance() {
  // Never destroyed: nodes held by other static objects may still reach it at process exit.
  static Director* instance = new Director();
  return *instance;
}

void Director::reset() { getInstance().resetState(); }

Director::Director() {
  frameSize_ = kDefaultSize;
  designSize_ = kDefaultSize;
  // Divides by the design size, so both sizes must be set first.
  updateSizes();
}

// Members are emptied before the scenes they held are ended, so exit callbacks already see no
// transition and no running scene. Listeners go after the scenes, and input is switched on again
// because a fade cut short here would leave it off.
void Director::resetState() {
  pendingScene_.reset();
  if (transition_) {
    auto transition = std::move(transition_);
    endScene(transition->getOutScene());
  }
  endScene(std::exchange(runningScene_, nullptr));
  eventDispatcher_.setRootNode(nullptr);
  actionManager_.removeAllActions();
  scheduler_.reset();
  eventDispatcher_.removeAllEventListeners();
  eventDispatcher_.setEnabled(true);
  setErrorHandler(nullptr);
  paused_ = false;
  inBackground_ = false;
  ending_ = false;
  totalFrames_ = 0;
  frameSize_ = kDefaultSize;
  designSize_ = kDefaultSize;
  policy_ = ResolutionPolicy::ShowAll;
  contentScaleFactor_ = 1;
  drawHook_ = nullptr;
  updateSizes();
}

void Director::setErrorHandler(const ErrorHandler& handler) {
  scheduler_.setErrorHandler(handler);
  actionManager_.setErrorHandler(handler);
  eventDispatcher_.setErrorHandler(handler);
}

void Director::mainLoopStep(float dt) {
  applyPendingScene();
  // Called even when paused, since the scheduler has its own pause flag and must keep its clock
  // going. As timers come before actions, an action started by a timer takes its first step in
  // this same frame.
  scheduler_.update(dt);
  if (!paused_) {
    actionManager_.update(dt);
    if (transition_) {
      transition_->advance(dt);
      if (transition_->isFinished()) finishTransition();
    }
  }
  ++totalFrames_;
  if (!drawHook_) return;
  Node* root = transition_ ? static_cast<Node*>(transition_.get()) : runningScene_.get();
  if (root) drawHook_(*root);
}

std::optional<double> Director::getTimeToNextWork() const {
  // Comes before the pause test because a paused director still applies a scene change.
  if (pendingScene_) return 0.0;
  if (!paused_ && (transition_ || actionManager_.hasActionsToStep())) return 0.0;
  return scheduler_.getTimeToNextFiring();
}

bool Director::passStillTime(float dt) {
  // Work due within the timers' slack counts as due: a timer never fires outside a frame.
  const std::optional<double> next = getTimeToNextWork();
  if (next && *next <= dt + kTimeSlack) return false;
  scheduler_.update(dt);
  return true;
}

void Director::startScene(const ScenePtr& scene) {
  // Set before onEnter(), so the scene finds itself as the running scene and as the root for
  // touches.
  runningScene_ = scene;
  eventDispatcher_.setRootNode(scene.get());
  scene->onEnter();
}

void Director::endScene(const ScenePtr& scene) {
  if (!scene) return;
  // A scene that is no longer running gets no second onExit(), but is still cleaned up.
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
}

void Director::runWithScene(const ScenePtr& scene) {
  if (!scene) {
    platformLog(LogLevel::Error, "Director::runWithScene: no scene");
    return;
  }
  if (runningScene_) {
    replaceScene(scene);
    return;
  }
  startScene(scene);
  scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const ScenePtr& scene, const std::string& transition, float duration) {
  if (!scene) {
    platformLog(LogLevel::Error, "Director::replaceScene: no scene");
    return;
  }
  if (!runningScene_ && !pendingScene_) {
    runWithScene(scene);
    return;
  }
  const bool fade = isFade(transition);
  if (!transition.empty() && !fade) {
    platformLog(LogLevel::Error, "Director::replaceScene: unknown transition \"" + transition + "\", none used");
  }
  // A second request before the next frame overwrites this one, so the last call wins. A fade with
  // a duration of 0 or less becomes a plain change.
  pendingScene_ = scene;
  pendingFade_ = fade && duration > 0;
  pendingDuration_ = duration;
}

void Director::applyPendingScene() {
  if (!pendingScene_) return;
  // A fade still running completes before the next change begins.
  if (transition_) finishTransition();
  // Emptying pendingScene_ before any scene callback runs lets a replaceScene() from such a
  // callback queue the following change for the next frame.
  const ScenePtr next = std::move(pendingScene_);
  // Keeps the old scene alive through its exit, after runningScene_ has moved on.
  const ScenePtr out = runningScene_;
  // Replacing the running scene with itself does nothing: it neither exits nor enters again.
  if (out == next) return;
  if (pendingFade_ && out) {
    transition_ = TransitionFade::create(pendingDuration_, next, out);
    // Remembered so that a dispatcher that was already disabled stays disabled after the fade.
    inputWasEnabled_ = eventDispatcher_.isEnabled();
    eventDispatcher_.setEnabled(false);
    out->onExitTransitionDidStart();
    startScene(next);
    return;
  }
  if (out) {
    out->onExitTransitionDidStart();
    endScene(out);
  }
  startScene(next);
  next->onEnterTransitionDidFinish();
}

void Director::finishTransition() {
  // Taken out of the member first, so callbacks of the ending scene see that the fade is over.
  const TransitionFadePtr transition = std::move(transition_);
  endScene(transition->getOutScene());
  eventDispatcher_.setEnabled(inputWasEnabled_);
  if (transition->getInScene() == runningScene_) runningScene_->onEnterTransitionDidFinish();
}

void Director::pause() {
  paused_ = true;
  // The two flags cover different work: paused_ holds actions and fades, the scheduler's flag
  // holds timers.
  scheduler_.setPaused(true);
}

void Director::resume() {
  paused_ = false;
  scheduler_.setPaused(false);
}

void Director::enterBackground() {
  // A repeated call sends no second event. The flag changes before the event, so listeners read
  // the new state.
  if (inBackground_) return;
  inBackground_ = true;
  eventDispatcher_.dispatchCustomEvent(kEventComeToBackground);
}

void Director::enterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  eventDispatcher_.dispatchCustomEvent(kEventComeToForeground);
}

void Director::setFrameSize(const Size& frameSize) {
  // Zero must be refused, because updateSizes() divides by these sizes and by scales made from
  // them.
  if (frameSize.width <= 0 || frameSize.height <= 0) {
    platformLog(LogLevel::Error, "Director::setFrameSize: size must be positive");
    return;
  }
  frameSize_ = frameSize;
  updateSizes();
}

void Director::setDesignSize(const Size& designSize, ResolutionPolicy policy) {
  if (designSize.width <= 0 || designSize.height <= 0) {
    platformLog(LogLevel::Error, "Director::setDesignSize: size must be positive");
    return;
  }
  designSize_ = designSize;
  policy_ = policy;
  updateSizes();
}

// For a design of 1000x500 in a frame of 2000x1200, sx is 2 and sy is 2.4. ShowAll takes scale 2
// and keeps 1000x500; FixedWidth takes 2 and gives 1000x600; FixedHeight takes 2.4 and gives about
// 833x500.
void Director::updateSizes() {
  const float sx = frameSize_.width / designSize_.width;
  const float sy = frameSize_.height / designSize_.height;
  switch (policy_) {
    case ResolutionPolicy::ShowAll:
      frameScale_ = std::min(sx, sy);
      winSize_ = designSize_;
      break;
    case ResolutionPolicy::FixedWidth:
      frameScale_ = sx;
      winSize_ = Size(designSize_.width, frameSize_.height / sx);
      break;
    case ResolutionPolicy::FixedHeight:
      frameScale_ = sy;
      winSize_ = Size(frameSize_.width / sy, designSize_.height);
      break;
  }
}

// Centres the scaled area. In the ShowAll case above it is 2000x1000 at y = 100, with bars of 100
// pixels above and below; with the fixed policies it fills the frame.
Rect Director::getViewport() const {
  const float w = winSize_.width * frameScale_;
  const float h = winSize_.height * frameScale_;
  return {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

Vec2 Director::convertToGL(const Vec2& framePoint) const {
  const Rect viewport = getViewport();
  // The y axis is flipped here. As the bars are equal, the offset from the top also serves from
  // the bottom: in that ShowAll case, frame y 1100 gives (1200 - 1100 - 100) / 2 = 0, the lower
  // edge.
  return {(framePoint.x - viewport.getMinX()) / frameScale_,
          (frameSize_.height - framePoint.y - viewport.getMinY()) / frameScale_};
}

}  // namespace pf
