#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"
#include "ui/views/game/mjSiChuan/SeatLackFlyAnimateNode.h"

namespace mj {

class SeatChargeStatusNode;
class SeatGiveUpFlagNode;
class SeatLackingNode;
class SeatLackNode;
class SeatPlayerCardsData;
class SeatRealTimeSettleAnimateNode;
class SeatWinEndFlagNode;

// The overlay of the Sichuan-family tables: on top of the common marks it shows each seat's void
// suit by its head (flying in when a choice becomes visible), the choosing words over seats still
// choosing, the topping-up words and give-up flag of broke seats, the wind and rain effects of the
// kongs at the table's middle, and the running settlements' gold changes beside the seats.
//
// Other seats' choices stay hidden during the void-suit phase, so they fly in together on the
// first reload of play; the own choice flies in as soon as it is picked.
//
// The queue: a batch of records becomes entries (the kongs and wins merged into one, with one
// summed amount per seat; then one entry per call transfer, flower-pig check, big-call check and
// tax refund, in that order) that play one after another, 1.4 s each. One continuation chain runs
// at a time; a batch arriving while an entry plays waits its turn.
class SiChuanSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  using Settle = SiChuanRealTimeSettleData::Settle;
  struct Entry {
    int action = 0;
    std::vector<Settle> settles;
  };
  using Batch = std::vector<SiChuanRealTimeSettleDataPtr>;
  static constexpr float kWordY = 390;
  static constexpr float kWordGrowTime = 0.3f;
  static constexpr float kWordHoldTime = 0.5f;
  static constexpr float kWordFadeTime = 0.1f;

  using HandMap = std::map<int, std::shared_ptr<SeatPlayerCardsData>>;
  using Place = SeatLackFlyAnimateNode::Place;
  static constexpr int kCenterEffectZ = 10;

  explicit SiChuanSeatManagerPlayerLayer(const Params& params) : SeatManagerPlayerLayer(params) {}

  void setIsDealing(bool isDealing) override;
  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing) override;
  void resetSeatData(const SeatDataPtr& seatData, bool isDealing) override;

  // Wins flash the winner's last won tile, kongs play wind or rain at the table's middle.
  void showDrawWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;
  void showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                              int fromUid) override;
  void showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                int fromUid) override;
  void showChowWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid) override;
  void showChowGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid) override;
  void showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;
  void showAnGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;

  // A direction's void suit; a newly chosen one flies in from the seat's status spot.
  void showLack(int direction, std::optional<int> suit) override;

  void resetLackNode(const SeatDataPtr& seatData, const HandMap& hands, std::optional<int> status);
  void resetLackingNode(const SeatDataPtr& seatData, const HandMap& hands, std::optional<int> status);
  void resetChargeStatusNode(const SeatDataPtr& seatData, const HandMap& hands, std::optional<int> status);
  void resetGiveUpFlagNode(const SeatDataPtr& seatData, const HandMap& hands, std::optional<int> status);
  void hideLackNode();
  void hideLackingNode();
  void hideChargeStatusNode();
  void hideGiveUpFlagNode();

  void initLackNode();
  void initLackingNode();
  void initChargeStatusNode();
  void initGiveUpFlagNode();
  void initLackFlyAnimateNode();
  void initCenterActionAnimateNode();
  std::shared_ptr<SeatLackNode> getLackNode(int direction);
  std::shared_ptr<SeatLackingNode> getLackingNode(int direction);
  std::shared_ptr<SeatChargeStatusNode> getChargeStatusNode(int direction);
  std::shared_ptr<SeatGiveUpFlagNode> getGiveUpFlagNode(int direction);
  std::shared_ptr<SeatLackFlyAnimateNode> getLackFlyAnimateNode(int direction);
  pf::NodePtr getCenterActionAnimateNode();
  // The seat status spot, shared by the choosing, topping-up, give-up and win-end marks.
  static Place getSeatStatusCenter(int direction);
  static Place getLackNodeCenter(int direction);
  static Place getLackingNodeCenter(int direction) { return getSeatStatusCenter(direction); }
  static Place getChargeStatusNodeCenter(int direction) { return getSeatStatusCenter(direction); }
  static Place getGiveUpFlagNodeCenter(int direction) { return getSeatStatusCenter(direction); }
  static Place getLackFlyAnimateNodeStartPos(int direction);
  static Place getLackFlyAnimateNodeEndPos(int direction);

  void playGuaFengAnim();
  void playXiaYuAnim();
  // Adds an effect at the middle of the centre node; it removes itself when its timeline ends.
  void addCenterEffect(const pf::NodePtr& effect);

  const std::map<int, std::shared_ptr<SeatLackNode>>& getLackNodeUidMap() const { return lackNodeUidMap_; }
  const std::map<int, std::shared_ptr<SeatLackingNode>>& getLackingNodeUidMap() const { return lackingNodeUidMap_; }
  const std::map<int, std::shared_ptr<SeatChargeStatusNode>>& getChargeStatusNodeUidMap() const {
    return chargeStatusNodeUidMap_;
  }
  const std::map<int, std::shared_ptr<SeatGiveUpFlagNode>>& getGiveUpFlagNodeUidMap() const {
    return giveUpFlagNodeUidMap_;
  }
  const std::map<int, std::shared_ptr<SeatLackNode>>& getLackNodeMap() const { return lackNodeMap_; }
  const std::map<int, std::shared_ptr<SeatLackingNode>>& getLackingNodeMap() const { return lackingNodeMap_; }
  const std::map<int, std::shared_ptr<SeatLackFlyAnimateNode>>& getLackFlyAnimateNodeMap() const {
    return lackFlyAnimateNodeMap_;
  }

  void showRealTimeSettleArr(const Batch& batch);
  void startShowRealTimeSettleAnimate();
  void showRealTimeSettleAnimate(const std::optional<Entry>& entry);
  // The word picture of a flower-pig or big-call check; none for other actions.
  void showRealTimeSettleAction(int action);
  void speakRealTimeSettleAction(int action);
  void stopShowRealTimeSettleAnimate();

  bool getShowRealTimeSettling() const { return showRealTimeSettling_; }
  void setShowRealTimeSettling(bool playing) { showRealTimeSettling_ = playing; }
  const std::optional<std::vector<Entry>>& getWaitPlayAnimateDataList() const { return waitPlayAnimateDataList_; }
  const std::map<int, pf::NodePtr>& getRealTimeSettleAnimateNodeUidMap() const {
    return realTimeSettleAnimateNodeUidMap_;
  }

  // The word picture and voice of an action; none for actions without them.
  static std::optional<std::string> getActionWordFrame(int action);
  static std::optional<std::string> getActionVoice(int action);

 protected:
  friend class SeatManagerPlayerLayer;  // createFor builds the layout
  void initLayout(const Params& params) override;
  pf::NodePtr newRealTimeSettleAnimateNode(const pf::Table& params) override;
  virtual std::shared_ptr<SeatLackNode> newLackNode(const pf::Table& params);
  virtual std::shared_ptr<SeatLackingNode> newLackingNode(const pf::Table& params);
  virtual std::shared_ptr<SeatChargeStatusNode> newChargeStatusNode(const pf::Table& params);
  virtual std::shared_ptr<SeatGiveUpFlagNode> newGiveUpFlagNode(const pf::Table& params);
  virtual std::shared_ptr<SeatWinEndFlagNode> newWinEndFlagNode(const pf::Table& params);
  virtual std::shared_ptr<SeatLackFlyAnimateNode> newLackFlyAnimateNode(const pf::Table& params);
  // The holder the seat-status marks share; variants add their own marks to it.
  const pf::NodePtr& getStatusHolder() const { return statusHolder_; }
  // The seat's hand in a direction, none when nobody sits there.
  static std::shared_ptr<SeatPlayerCardsData> findHand(const HandMap& hands, int direction);
  std::optional<std::size_t> getWaitPlayAnimateCount() const override;

 private:
  // The next entry, or stop when the queue is empty.
  void playNext();

  // Plays the word of a win, then tells the winner's discard area to flash its last won tile.
  void showSiChuanWin(const SeatDataPtr& seatData, const char* word, int uid);

  std::map<int, std::shared_ptr<SeatLackNode>> lackNodeMap_, lackNodeUidMap_;
  std::map<int, std::shared_ptr<SeatLackingNode>> lackingNodeMap_, lackingNodeUidMap_;
  std::map<int, std::shared_ptr<SeatChargeStatusNode>> chargeStatusNodeMap_, chargeStatusNodeUidMap_;
  std::map<int, std::shared_ptr<SeatGiveUpFlagNode>> giveUpFlagNodeMap_, giveUpFlagNodeUidMap_;
  std::map<int, std::shared_ptr<SeatLackFlyAnimateNode>> lackFlyAnimateNodeMap_, lackFlyAnimateNodeUidMap_;
  pf::NodePtr lackHolder_, statusHolder_, flyHolder_, centerActionAnimateNode_;
  std::optional<std::vector<Entry>> waitPlayAnimateDataList_;
  bool showRealTimeSettling_ = false;
  std::optional<int> bottomUid_;
};

}  // namespace mj
