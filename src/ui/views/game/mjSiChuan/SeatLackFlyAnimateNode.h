#pragma once
#include <functional>
#include <memory>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The big suit symbol that flies from the middle of the table to a seat's void-suit mark.
class SeatLackFlyAnimateNode : public NodeBase {
 public:
  // A place in the node's parent's coordinates.
  struct Place {
    float x = 0, y = 0, scale = 1;
  };
  using Done = std::function<void(SeatLackFlyAnimateNode&)>;
  static constexpr float kWait = 0.5f;
  static constexpr float kFlight = 0.2f;
  static constexpr float kLinger = 0.3f;

  static std::shared_ptr<SeatLackFlyAnimateNode> create(const Place& startPos, const Place& endPos);
  SeatLackFlyAnimateNode(const Place& startPos, const Place& endPos);

  // Ignored while a flight runs (its callback never comes) and for a value that is no suit.
  void playAnim(int suit, Done done);
  bool getIsPlaying() const { return isPlaying_; }

  const Place& getLackNodeStartPos() const { return lackNodeStartPos_; }
  void setLackNodeStartPos(const Place& place) { lackNodeStartPos_ = place; }
  const Place& getLackNodeEndPos() const { return lackNodeEndPos_; }
  void setLackNodeEndPos(const Place& place) { lackNodeEndPos_ = place; }

 private:
  Place lackNodeStartPos_;
  Place lackNodeEndPos_;
  bool isPlaying_ = false;
};

}  // namespace mj
