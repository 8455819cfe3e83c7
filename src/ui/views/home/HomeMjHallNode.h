#pragma once
#include <memory>
#include <string>

#include "services/models/hall/HallData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The face of a hall button: the hall's picture with its particle effect, the number of players
// online, the glow of the hottest hall and the corner flag of the hall played most. The node takes
// its face image's size; the controller and the hall chooser set its data.
class HomeMjHallNode : public NodeBase {
 public:
  static constexpr const char* kBigFace = "res/image/home/big_home_btn_hall.png";
  // The big face's count tag is this much wider than its text.
  static constexpr float kTagPadding = 16;
  static constexpr float kDigitSpacing = -3.5f;
  static constexpr int kHotAnimTag = 7301;
  // One glow cycle: the line round the face, the sweep across it, then a rest.
  static constexpr float kLineTopTime = 0.2f;
  static constexpr float kLineDropTime = 0.05f;
  static constexpr float kLineBackTime = 0.2f;
  static constexpr float kLineLeaveTime = 0.15f;
  static constexpr float kSweepTime = 1;
  static constexpr float kRestTime = 3;

  // `big` puts the hall on the big face of the single-hall layout.
  HomeMjHallNode(const HallData& info, bool big);
  // `bigBg` is an image that replaces the hall's face; empty keeps the hall's own.
  HomeMjHallNode(const HallData& info, const std::string& bigBg);

  int getHallId() const { return hallId_; }
  bool isBigFace() const { return big_; }

  // Shows the count (nothing in the App Store build): "N人在线" on the big face's tag, digit
  // images on a normal face.
  void setOnlinePlayerCount(int count);
  // The count as shown; empty in the App Store build and before a count was set.
  const std::string& getOnlineCountText() const { return countText_; }
  // The big face's label and tag, or the normal face's digits; none in the App Store build.
  const pf::LabelPtr& getOnlineLabel() const { return bigLabel_; }
  const pf::Scale9SpritePtr& getOnlineTag() const { return bigTag_; }
  const RichLabelPtr& getOnlineDigits() const { return digits_; }

  // Starts the glow from the start of its cycle; stopHotHallAnim also takes the flag's star away.
  void playHotHallAnim();
  void stopHotHallAnim();
  bool isPlayingHotHallAnim() const { return glowLine_ != nullptr; }

  // The flag and its star, each added only when absent; hideZCWFlag removes both.
  void showZCWFlag();
  void hideZCWFlag();
  bool isZCWFlagShown() const { return zcwFlag_ != nullptr; }
  const pf::NodePtr& getZCWFlag() const { return zcwFlag_; }
  const pf::NodePtr& getZCWStar() const { return zcwStar_; }
  const pf::NodePtr& getGlowLine() const { return glowLine_; }
  const pf::NodePtr& getSweepGlow() const { return sweepGlow_; }

 private:
  void build(const HallData& info, const std::string& face);
  void addCountDisplay();
  void addParticle(const std::string& file);
  void flashStar();
  void runLine();
  void runSweep();
  static bool isAppStore();

  int hallId_ = 0;
  bool big_ = false;
  std::string faceName_;
  std::string countText_;
  pf::LabelPtr bigLabel_;
  pf::Scale9SpritePtr bigTag_;
  RichLabelPtr digits_;
  pf::NodePtr glowLineClip_;
  pf::NodePtr glowLine_;
  pf::NodePtr sweepClip_;
  pf::NodePtr sweepGlow_;
  pf::NodePtr zcwFlag_;
  pf::NodePtr zcwStar_;
};
using HomeMjHallNodePtr = std::shared_ptr<HomeMjHallNode>;

}  // namespace mj
