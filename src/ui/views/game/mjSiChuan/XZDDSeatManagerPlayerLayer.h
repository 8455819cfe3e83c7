#pragma once
#include <map>
#include <memory>

#include "services/utils/BusPayload.h"
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"

namespace mj {

class SeatWinEndFlagNode;

// The blood-battle table's overlay: the Sichuan overlay with the win-end flag of every seat that
// has finished by winning, and the blood-battle moment: once only two seats are left in play and
// nobody still decides whether to top up, the effect at the table's middle plays and the two
// heads burn until the round ends.
class XZDDSeatManagerPlayerLayer : public SiChuanSeatManagerPlayerLayer {
 public:
  static constexpr const char* kShowHeadFireEvent = "show_head_fire_effect";
  static constexpr const char* kHideHeadFireEvent = "hide_head_fire_effect";

  using SiChuanSeatManagerPlayerLayer::SiChuanSeatManagerPlayerLayer;
  ~XZDDSeatManagerPlayerLayer() override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void setIsDealing(bool isDealing) override;
  void resetSeatData(const SeatDataPtr& seatData, bool isDealing) override;

  void showDrawWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) override;
  void showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                              int fromUid) override;
  void showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                int fromUid) override;
  void showChowWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid) override;

  void initWinEndFlagNode();
  void resetWinEndFlagNode(const SeatDataPtr& seatData, const HandMap& hands, std::optional<int> status);
  void hideWinEndFlagNode();
  std::shared_ptr<SeatWinEndFlagNode> getWinEndFlagNode(int direction);
  static Place getWinEndFlagNodeCenter(int direction) { return getSeatStatusCenter(direction); }
  const std::map<int, std::shared_ptr<SeatWinEndFlagNode>>& getWinEndFlagNodeMap() const { return winEndFlagNodeMap_; }

  void playXueZhanDaoDiAnim();
  // Without a round model the target seat layer's is taken; nothing without either.
  void checkXueZhanDaoDiPlayers(SeatDataPtr seatData);
  void hideHeadFileEffect();
  void handleConfirmLose(const BusPayload& event);

 protected:
  friend class SeatManagerPlayerLayer;  // createFor builds the layout
  void initLayout(const Params& params) override;

 private:
  // The round model of the seat layer this overlay serves.
  SeatDataPtr getTargetSeatData() const;

  std::map<int, std::shared_ptr<SeatWinEndFlagNode>> winEndFlagNodeMap_;
  pf::NodePtr winEndFlagRoot_;
};

}  // namespace mj
