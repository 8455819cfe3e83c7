#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The round-end banner: a large text image (round over, drawn game or cleared) that drops in with
// six light streaks, plays at construction and ends 56/24 s later, calling back with itself and
// then removing itself. Its intervals are counted in 24ths of a second.
class SeatEndAnimateNode : public NodeBase {
 public:
  static constexpr float kTick = 1.0f / 24;
  static constexpr float kEndTime = 56 * kTick;
  // The name the tools build it by, with {image} (the round-over words without one).
  static constexpr const char* kViewName = "game.seat.SeatEndAnimateNode";
  using CallBack = std::function<void(SeatEndAnimateNode&)>;

  // The text image; the round-over words without one.
  static std::shared_ptr<SeatEndAnimateNode> create(const std::optional<std::string>& image = std::nullopt);
  static void registerView();

  const CallBack& getCallBack() const { return callBack_; }
  void setCallBack(CallBack callBack) { callBack_ = std::move(callBack); }
  const pf::SpritePtr& getTextImage() const { return textImage_; }

 private:
  void play(const std::string& image);
  void addStreaks();
  void end();

  pf::SpritePtr textImage_;
  CallBack callBack_;
};

}  // namespace mj
