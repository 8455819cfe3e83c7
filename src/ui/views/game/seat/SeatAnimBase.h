#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"

namespace mj {

// A seat effect made in the UI editor: the node loads its layout file and plays the file's one
// timeline once, then removes itself from its parent after the timeline's length (frames / 60 s).
// Nothing of the layout is looked up by name.
class SeatAnimBase : public NodeBase {
 public:
  explicit SeatAnimBase(std::string resourceFilename);
  // An effect of any layout file whose `done` runs just before it removes itself; none when the
  // file is missing or bad.
  static std::shared_ptr<SeatAnimBase> createWithFile(std::string resourceFilename, std::function<void()> done = {});

  // Plays the timeline from the frame; without a timeline nothing plays and the effect stays.
  void playTimelineOfFrame(int frame, bool loop);
  const pf::NodePtr& getResourceNode() const { return resourceNode_; }
  const std::string& getResourceFilename() const { return resourceFilename_; }

 protected:
  // Loads the layout and plays it once from frame 0; false when the layout file is missing or bad
  // (the loader has reported it), and then no effect is made.
  bool ctor();

 private:
  std::string resourceFilename_;
  pf::NodePtr resourceNode_;
  std::function<void()> done_;
};

}  // namespace mj
