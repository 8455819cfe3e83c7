#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "app/views/game/table/SeatManagerPlayerLayer.h"

namespace mj {

class SeatRealTimeSettleAnimateNode;

// Stand-in of the Sichuan seat overlay: for now it holds only the running-settlement queue and the
// gold-change nodes beside the seats; the seat marks, the void-suit views and the effects at the
// table's middle join it with the Sichuan seat layers.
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

  explicit SiChuanSeatManagerPlayerLayer(const Params& params) : SeatManagerPlayerLayer(params) {}

  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing) override;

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
  std::optional<std::size_t> getWaitPlayAnimateCount() const override;

 private:
  // The next entry, or stop when the queue is empty.
  void playNext();

  std::optional<std::vector<Entry>> waitPlayAnimateDataList_;
  bool showRealTimeSettling_ = false;
  std::optional<int> bottomUid_;
};

}  // namespace mj
