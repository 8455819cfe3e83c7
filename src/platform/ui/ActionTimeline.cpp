/*
 * Plays key frames on a node tree and sends frame events as its clock moves. gotoFrameAndPlay sets
 * the range and shows the start frame; step then turns elapsed time into a frame number, sends the
 * events passed on the way and calls apply, which blends each track onto its node. Without a
 * target nothing moves, so the timeline has to be run on a node before it is played. The range,
 * current_ and elapsed_ belong together and are reset together when play starts.
 */
#include "platform/ui/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

namespace pf {

namespace {
// A plain number answers for every index; a missing or non-numeric element counts as 0.
float number(const Table& v, std::size_t i) {
  if (v.is_number()) return v.get<float>();
  return v.is_array() && v.size() > i && v[i].is_number() ? v[i].get<float>() : 0.0f;
}
}  // namespace

// An unknown name leaves *out untouched.
bool ActionTimeline::propertyFromName(const std::string& name, Property* out) {
  static const std::pair<const char*, Property> names[] = {
      {"position", Property::Position}, {"scale", Property::Scale},     {"rotation", Property::Rotation},
      {"opacity", Property::Opacity},   {"visible", Property::Visible}, {"frame", Property::Frame}};
  for (const auto& [n, p] : names)
    if (name == n) {
      *out = p;
      return true;
    }
  return false;
}

void ActionTimeline::addTrack(Track track) {
  // applyTrack does a binary search over the frames, so they must be in ascending order before the
  // track is stored.
  std::sort(track.frames.begin(), track.frames.end(),
            [](const KeyFrame& a, const KeyFrame& b) { return a.frame < b.frame; });
  tracks_.push_back(std::move(track));
}

const ActionTimeline::AnimationInfo* ActionTimeline::getAnimationInfo(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

void ActionTimeline::startWithTarget(Node* target) { Action::startWithTarget(target); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, duration_, loop); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
  // Clamping keeps 0 <= start_ <= end_: a call with 10 and 5 plays the single frame 10.
  start_ = std::max(0, startIndex);
  end_ = std::max(start_, endIndex);
  loop_ = loop;
  elapsed_ = 0;
  current_ = start_;
  playing_ = true;
  apply(current_);
  // step sends events from current_ + 1 on, so the start frame's own events have to go out here.
  fireEvents(current_, current_);
}

void ActionTimeline::gotoFrameAndPause(int index) {
  // Shows the frame without sending its events.
  playing_ = false;
  current_ = std::max(0, index);
  apply(current_);
}

bool ActionTimeline::play(const std::string& animationName, bool loop) {
  const AnimationInfo* info = getAnimationInfo(animationName);
  if (!info) {
    platformLog(LogLevel::Error, "timeline has no animation named " + animationName);
    return false;
  }
  gotoFrameAndPlay(info->startIndex, info->endIndex, loop);
  return true;
}

void ActionTimeline::step(float dt) {
  if (!playing_ || !target_) return;
  elapsed_ += dt;
  const int length = end_ - start_;
  // The small addition absorbs rounding: a product of 2.99995 counts as frame 3, not 2. A long dt
  // cannot pass the end frame.
  const int reached = std::min(end_, start_ + static_cast<int>(std::floor(elapsed_ * frameRate_ + 1e-4)));
  // Reaching the end goes on even when current_ is already there, so a range of a single frame
  // still finishes.
  if (reached <= current_ && reached < end_) return;
  fireEvents(current_ + 1, reached);
  current_ = reached;
  apply(current_);
  if (current_ < end_) return;
  // Held while the callback runs: it may stop this timeline.
  auto self = shared_from_this();
  // playing_ is cleared before the callback, so a callback that starts another range leaves it
  // running.
  if (!loop_) {
    playing_ = false;
    if (lastFrame_) lastFrame_();
    return;
  }
  if (lastFrame_) lastFrame_();
  // A callback that pauses the timeline leaves it on the end frame; a single-frame range has
  // nothing to wrap.
  if (!playing_ || length == 0) return;
  // Only one round is taken off, so time past the end carries over: frames 0 to 30 at 60 a second
  // last 0.5 s, and 0.52 s elapsed leaves 0.02 s.
  elapsed_ -= length / frameRate_;
  current_ = start_;
  apply(current_);
  fireEvents(start_, start_);
}

void ActionTimeline::fireEvents(int from, int to) {
  if (!frameEvent_) return;
  // Both ends are included, and from > to sends nothing. Events on the same frame go out in the
  // order they were added.
  for (auto it = events_.lower_bound(from); it != events_.end() && it->first <= to; ++it)
    frameEvent_(it->second, it->first);
}

// Looked up afresh for each frame shown, so the tree may change while the timeline plays.
Node* ActionTimeline::resolve(const std::string& path) const {
  if (!target_) return nullptr;
  return LayoutReader::findChild(*target_, path).get();
}

void ActionTimeline::apply(int frame) {
  for (const Track& track : tracks_) {
    if (track.frames.empty()) continue;
    Node* node = track.node.empty() ? target_ : resolve(track.node);
    if (node) applyTrack(track, *node, frame);
  }
}

void ActionTimeline::applyTrack(const Track& track, Node& node, int frame) const {
  // The last key frame at or before the frame, and the next one to blend towards.
  auto next = std::upper_bound(track.frames.begin(), track.frames.end(), frame,
                               [](int f, const KeyFrame& k) { return f < k.frame; });
  // Before the first key its value holds, and after the last key that one does; a and b are then
  // the same key and t is 0. Between keys at frame 0 (value 10) and frame 10 (value 20), frame 4
  // gives t = 0.4 and a value of 14.
  const KeyFrame& a = next == track.frames.begin() ? *next : *(next - 1);
  const KeyFrame& b = next == track.frames.end() || next == track.frames.begin() ? a : *next;
  const float t = b.frame > a.frame ? static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame) : 0;
  auto mix = [&](std::size_t i) { return number(a.value, i) + (number(b.value, i) - number(a.value, i)) * t; };
  switch (track.property) {
    case Property::Position:
      node.setPosition(mix(0), mix(1));
      break;
    case Property::Scale:
      node.setScaleX(mix(0));
      // A single number scales both axes.
      node.setScaleY(a.value.is_number() ? mix(0) : mix(1));
      break;
    case Property::Rotation:
      node.setRotation(mix(0));
      break;
    case Property::Opacity:
      node.setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(mix(0)), 0L, 255L)));
      break;
    case Property::Visible:
      // Not blended: the earlier key holds until the next one, and a value that is not a boolean
      // hides the node.
      node.setVisible(a.value.is_boolean() && a.value.get<bool>());
      break;
    case Property::Frame:
      if (!a.value.is_string()) break;
      if (auto* image = dynamic_cast<ImageView*>(&node)) image->loadTexture(a.value.get<std::string>());
      else if (auto* sprite = dynamic_cast<Sprite*>(&node)) LayoutReader::setImage(*sprite, a.value.get<std::string>());
      break;
  }
}

}  // namespace pf
