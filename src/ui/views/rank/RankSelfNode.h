#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/rank/RankRowParts.h"

namespace mj {

class RankSelfNode;

// What the own row tells its content view.
struct RankSelfNodeTarget : public virtual ViewTarget {
  virtual void rankRankSelfNodeClickedAward(RankSelfNode& row, VKButton& button) = 0;
};

// The player's own row under a leaderboard list: the row's pieces on the own-row frame, the place on
// the upper line with "我的名次" under it and the sex sign on its plate. A derived row fills it.
class RankSelfNode : public NodeBase {
 public:
  static constexpr float kHeight = 84;
  static constexpr float kInset = 14;
  static constexpr float kInsetLeft = 4;
  static constexpr float kUpperY = 56;
  static constexpr float kLowerY = 26;

  // {size}.
  explicit RankSelfNode(const pf::Table& params = pf::Table::object());
  virtual void initLayout();
  virtual void resetData(const RankPlayerDataPtr& row) { data_ = row; }
  virtual void awardOnClicked(VKButton& button);

  const RankPlayerDataPtr& getData() const { return data_; }
  const RankRowParts& getParts() const { return parts_; }
  const pf::NodePtr& getArea() const { return area_; }

 protected:
  virtual RichLabelPtr newRankLabel();
  virtual pf::LabelPtr newMyRankLabel();
  virtual RankHeadNodePtr newHeadNode();
  virtual pf::LabelPtr newNicknameLabel();
  virtual pf::SpritePtr newSexIcon();
  virtual pf::LabelPtr newLevelPreLabel();
  virtual pf::LabelPtr newLevelLabel();
  virtual pf::LabelPtr newLocalLabel();
  virtual pf::NodePtr newValueNode();
  virtual RankAwardNodePtr newAwardNode();
  virtual const char* scoreFrameFile() const;

  RankRowParts parts_;
  RankPlayerDataPtr data_;

 private:
  pf::NodePtr area_;
};

}  // namespace mj
