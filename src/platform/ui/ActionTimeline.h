#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Action.h"

namespace pf {

class ActionTimeline;
using ActionTimelinePtr = std::shared_ptr<ActionTimeline>;

// The animation of a layout file: key frames of node properties on a frame clock (60 frames a
// second unless the file says otherwise), named frame ranges and named frame events. Run it on the
// layout's root node (root->runAction(timeline)), then gotoFrameAndPlay. Frame f is shown once
// f / frameRate seconds have passed since the start frame; the events of every frame passed are
// sent in order, the last-frame callback when the end frame is reached (on every round when
// looping). A timeline lives on its node until it is stopped.
class ActionTimeline : public Action {
 public:
  enum class Property { Position, Scale, Rotation, Opacity, Visible, Frame };
  struct KeyFrame {
    int frame = 0;
    Table value;
  };
  struct Track {
    std::string node;  // a name (found at any depth) or a path of names "a/b"
    Property property = Property::Position;
    std::vector<KeyFrame> frames;  // by frame
  };
  struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
  };

  static ActionTimelinePtr create() { return std::make_shared<ActionTimeline>(); }

  void setFrameRate(float rate) { frameRate_ = rate > 0 ? rate : 60; }
  float getFrameRate() const { return frameRate_; }
  void setDuration(int frames) { duration_ = frames; }
  int getDuration() const { return duration_; }
  void addTrack(Track track);
  void addAnimationInfo(const AnimationInfo& info) { animations_[info.name] = info; }
  bool IsAnimationInfoExists(const std::string& name) const { return animations_.count(name) > 0; }
  const AnimationInfo* getAnimationInfo(const std::string& name) const;
  void addFrameEvent(int frame, const std::string& name) { events_.emplace(frame, name); }

  void gotoFrameAndPlay(int startIndex, bool loop);
  void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
  void gotoFrameAndPause(int index);
  // Plays a named frame range; false (and a log line) when there is none of that name.
  bool play(const std::string& animationName, bool loop);
  void pause() { playing_ = false; }
  void resume() { playing_ = true; }
  bool isPlaying() const { return playing_; }
  int getCurrentFrame() const { return current_; }
  int getStartFrame() const { return start_; }
  int getEndFrame() const { return end_; }

  void setLastFrameCallFunc(std::function<void()> callback) { lastFrame_ = std::move(callback); }
  void setFrameEventCallFunc(std::function<void(const std::string& event, int frame)> callback) {
    frameEvent_ = std::move(callback);
  }

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }

  static bool propertyFromName(const std::string& name, Property* out);

 private:
  void apply(int frame);
  void applyTrack(const Track& track, Node& node, int frame) const;
  void fireEvents(int from, int to);
  Node* resolve(const std::string& path) const;

  float frameRate_ = 60;
  int duration_ = 0;
  std::vector<Track> tracks_;
  std::map<std::string, AnimationInfo> animations_;
  std::multimap<int, std::string> events_;
  int start_ = 0;
  int end_ = 0;
  int current_ = 0;
  double elapsed_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  std::function<void()> lastFrame_;
  std::function<void(const std::string&, int)> frameEvent_;
};

}  // namespace pf
