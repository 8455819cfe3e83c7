/*
 * Plays a layout file's timeline as a one-shot effect and removes the node when it is over. A
 * factory creates the object first and then calls ctor(), which loads the layout and starts the
 * timeline; a failed load makes the factory return null. A timed sequence on the effect itself,
 * not on the layout node, calls `done_` and then removes the effect.
 */
#include "ui/views/game/seat/SeatAnimBase.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

namespace {
constexpr float kTimelineFramesPerSecond = 60;
}

SeatAnimBase::SeatAnimBase(std::string resourceFilename) : resourceFilename_(std::move(resourceFilename)) {}

std::shared_ptr<SeatAnimBase> SeatAnimBase::createWithFile(std::string resourceFilename, std::function<void()> done) {
  auto anim = std::make_shared<SeatAnimBase>(std::move(resourceFilename));
  // Stored before ctor(), which already starts the timeline whose end calls it.
  anim->done_ = std::move(done);
  return anim->ctor() ? anim : nullptr;
}

bool SeatAnimBase::ctor() {
  resourceNode_ = pf::LayoutReader::createNode(resourceFilename_);
  if (!resourceNode_) return false;
  addChild(resourceNode_);
  playTimelineOfFrame(0, false);
  return true;
}

void SeatAnimBase::playTimelineOfFrame(int frame, bool loop) {
  auto timeline = pf::LayoutReader::createTimeline(resourceFilename_);
  if (!timeline) return;
  // Only the layout node's actions stop here; the removal sequence runs on the effect itself.
  resourceNode_->stopAllActions();
  resourceNode_->runAction(timeline);
  timeline->gotoFrameAndPlay(frame, loop);
  // A looping timeline has no end to wait for, so no removal is scheduled.
  if (loop) return;
  // The wait is the timeline's full length whichever frame it starts from: 90 frames take 90 / 60
  // = 1.5 s.
  runAction(pf::Sequence::create({pf::DelayTime::create(timeline->getDuration() / kTimelineFramesPerSecond),
                                  pf::CallFunc::create([this] {
                                    const auto keep = shared_from_this();  // `done_` may drop the effect
                                    if (done_) done_();
                                  }),
                                  pf::RemoveSelf::create()}));
}

}  // namespace mj
