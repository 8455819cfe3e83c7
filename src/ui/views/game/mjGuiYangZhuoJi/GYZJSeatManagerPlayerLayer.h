#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/views/game/mjGuiYangZhuoJi/SeatCFJFlagNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/SeatDouNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/SeatJiaoPaiFlagNode.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"

namespace mj {

class SeatPlayerCardsData;
class GuiYangZhuoJiSeatPlayerCardsData;

// The Guiyang seat overlay: the common marks, each seat's charging-chicken flag and kong beans
// during play and its end word once the hand is over, and a centre stage for the chicken and bean
// animations. A kong's bean pops up in the centre and flies to the seat's bean rows; the chicken
// animations take turns through a one-place queue, so a lost charging chicken waits for the
// announcement still running. A deal clears every Guiyang mark.
class GYZJSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  using HandsByDirection = std::map<int, std::shared_ptr<SeatPlayerCardsData>>;
  using AnimOperation = void (GYZJSeatManagerPlayerLayer::*)(const SeatDataPtr& seatData, int uid);
  // Where a seat's node stands: its point, the node's anchor there and its scale.
  struct Place {
    pf::Vec2 at;
    pf::Vec2 anchor;
    float scale = 1;
  };
  // The flying bean's cubic curve: two control points and the landing point by the bean rows.
  struct DouFlight {
    pf::Vec2 control1, control2, end;
  };
  static constexpr int kRootZ = 2;
  static constexpr int kFlyingDouZ = 2;
  static constexpr float kDouRise = 100;
  static constexpr float kDouFlyScale = 0.19f, kDouScaleTime = 0.5f, kDouFlyTime = 0.2f;
  static constexpr int kCFJLostTip = 505;
  static constexpr int kTianTingTip = 506;
  static constexpr const char* kDouAnimFile = "res/ccs/app/anims/node_table_mendou.csb";
  static constexpr const char* kCFJAnimFile = "res/ccs/app/anims/node_chicken_cf01.csb";
  static constexpr const char* kCFJFailAnim = "node_chicken_cf02";
  static constexpr const char* kYaoJiAnimFile = "res/ccs/app/anims/node_chicken_cx.csb";

  explicit GYZJSeatManagerPlayerLayer(const Params& params);
  void initLayout(const Params& params) override;
  void setIsDealing(bool isDealing) override;
  void resetSeatData(const SeatDataPtr& seatData, bool isDealing) override;

  static Place getJiaoPaiFlagNodeCenter(int direction);
  static Place getCFJFlagNodeCenter(int direction);
  static Place getDouNodeCenter(int direction);
  static DouFlight getDouNodePosMap(int direction);
  std::shared_ptr<SeatJiaoPaiFlagNode> getJiaoPaiFlagNode(int direction) const;
  std::shared_ptr<SeatCFJFlagNode> getCFJFlagNode(int direction) const;
  std::shared_ptr<SeatDouNode> getDouNode(int direction) const;

  void resetJiaoPaiFlagNode(const HandsByDirection& hands, std::optional<int> status);
  void hideJiaoPaiFlagNode();
  void resetCFJFlagNode(const SeatDataPtr& seatData, const HandsByDirection& hands, std::optional<int> status);
  void hideCFJFlagNode();
  void resetDouNode(const SeatDataPtr& seatData, const HandsByDirection& hands, std::optional<int> status);
  void hideDouNode();

  void initCenterActionAnimateNode();
  // Made on first use when missing.
  const pf::NodePtr& getCenterActionAnimateNode();
  void setIsCenterAnimPlay(bool playing) { isCenterAnimPlay_ = playing; }
  bool getIsCenterAnimPlay() const { return isCenterAnimPlay_; }

  void showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                int fromUid) override;
  void showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                              int fromUid) override;
  void showChowWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid) override;
  void showChowGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid) override;
  void showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;
  void showAnGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;
  void showPengAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid) override;
  void showTingAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;
  void showDiscardAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;

  // A bean of the frame rises from the table centre and flies to the direction's bean rows, which
  // then redraw from the round.
  void showDouFlyAnim(const SeatDataPtr& seatData, const std::string& frameName, int direction,
                      const ActionPtr& actionData);
  void resetDou(const SeatDataPtr& seatData, int direction, const ActionPtr& actionData);

  void showCFJAnim(const SeatDataPtr& seatData, int uid);
  void showYaoJiAnim(const SeatDataPtr& seatData, int uid);
  void showCFJFailAnim(const SeatDataPtr& seatData, int uid);
  // One queued chicken animation; a second replaces the first, no operation empties the queue.
  void setNextAnim(AnimOperation operation, SeatDataPtr seatData, int uid);
  // Runs the queued operation; the queue stays as it is.
  void showNextAnim();
  AnimOperation getNextAnim() const { return nextAnim_; }
  int getTempShowUid() const { return tempShowUid_; }

 protected:
  virtual std::shared_ptr<SeatJiaoPaiFlagNode> newJiaoPaiFlagNode();
  virtual std::shared_ptr<SeatCFJFlagNode> newCFJFlagNode();
  virtual std::shared_ptr<SeatDouNode> newDouNode();

 private:
  void initJiaoPaiFlagNode();
  void initCFJFlagNode();
  void initDouNode();
  // Plays the layout on the centre stage (marked as playing while it runs); `prepare` sets up the
  // layout before it plays, `done` runs when it has run. False when the layout is missing.
  bool playCenterAnim(const std::string& file, const std::function<void(pf::Node&)>& prepare,
                      std::function<void()> done);
  // The centre bean of the kind, unless the own seat passed a kong of the action's tile.
  void showCenterDou(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int kind,
                     bool unlessOwnPassed);
  // A pung or kong of the charging chicken takes it from the discarder.
  void checkCFJLoss(const SeatDataPtr& seatData, int fromUid);
  // The own seat is in the game, not on auto-play and not ting.
  bool isOwnSeatPlaying(const SeatDataPtr& seatData) const;

  std::map<int, std::shared_ptr<SeatJiaoPaiFlagNode>> jiaoPaiFlagNodeMap_;
  std::map<int, std::shared_ptr<SeatCFJFlagNode>> cfjFlagNodeMap_;
  std::map<int, std::shared_ptr<SeatDouNode>> douNodeMap_;
  pf::NodePtr centerActionAnimNode_;
  bool isCenterAnimPlay_ = false;
  AnimOperation nextAnim_ = nullptr;
  SeatDataPtr tempSeatData_;
  int tempShowUid_ = 0;
};

}  // namespace mj
