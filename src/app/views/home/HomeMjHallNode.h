#pragma once
#include <memory>

#include "app/models/hall/HallData.h"
#include "app/uikit/NodeBase.h"
#include "platform/render/Label.h"

namespace mj {

// The background of one hall button of the home menu: the hall's picture or, without it, a
// coloured plate with the hall's name, the most-played flag and the online count.
class HomeMjHallNode : public NodeBase {
 public:
  static constexpr float kWidth = 376;
  static constexpr float kHeight = 112;
  static constexpr float kBigWidth = 560;
  static constexpr float kBigHeight = 240;
  static constexpr int kHotAnimTag = 7301;

  HomeMjHallNode(const HallData& hall, bool bigBg);

  int getHallId() const { return hallId_; }
  void showZCWFlag();
  void hideZCWFlag();
  bool isZCWFlagShown() const;
  // Hidden in store-review builds; the large button writes "N人在线".
  void setOnlinePlayerCount(int count);
  const pf::LabelPtr& getOnlineLabel() const { return onlineLabel_; }
  void playHotHallAnim();
  void stopHotHallAnim();
  bool isPlayingHotHallAnim() const;

 private:
  int hallId_ = 0;
  bool big_ = false;
  pf::LabelPtr zcwFlag_;
  pf::LabelPtr onlineLabel_;
};
using HomeMjHallNodePtr = std::shared_ptr<HomeMjHallNode>;

}  // namespace mj
