#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class HongBaoNode;
using HongBaoNodePtr = std::shared_ptr<HongBaoNode>;

// One day's lucky envelope: yellow with a badge on a double day, red otherwise, the day as picture
// words, and the flags of a past envelope. A greyed envelope stays grey.
class HongBaoNode : public NodeBase {
 public:
  static constexpr float kWidth = 164;
  static constexpr float kHeight = 174;

  HongBaoNode(int day, bool isDouble);

  // -1 expired, 0 taken, 1 today, 2 a later day.
  void updateStatus(int status);
  int getDay() const { return day_; }
  bool isDouble() const { return double_; }
  int getStatus() const { return status_; }
  bool isGrey() const { return grey_; }
  const pf::SpritePtr& getExpiredFlag() const { return expired_; }
  const pf::SpritePtr& getTakenFlag() const { return taken_; }
  const pf::SpritePtr& getGlow() const { return glow_; }
  const pf::SpritePtr& getBackground() const { return bg_; }
  const pf::LabelPtr& getTitle() const { return title_; }

 private:
  void build();
  void addDayWords();
  void setGrey();

  int day_;
  bool double_;
  int status_ = 2;
  bool grey_ = false;
  pf::SpritePtr bg_;
  pf::SpritePtr glow_;
  pf::SpritePtr expired_;
  pf::SpritePtr taken_;
  pf::LabelPtr title_;
  std::vector<pf::SpritePtr> dayWords_;
};

}  // namespace mj
