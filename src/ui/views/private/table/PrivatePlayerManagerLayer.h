#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/views/game/chat/SpeechNode.h"
#include "ui/views/game/chat/SpeechTipNode.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/private/table/HeartCostAnimNode.h"
#include "ui/views/private/table/PrivateGameHeadNode.h"
#include "ui/views/private/table/PrivateWatchNode.h"

namespace mj {

class PrivatePlayerManagerLayer;
using PrivatePlayerManagerLayerPtr = std::shared_ptr<PrivatePlayerManagerLayer>;

// What the private seat layer reports to its target (the private overlay), beside the head taps.
struct PrivatePlayerManagerLayerTarget : public GameManagerPlayerLayerCallback {
  virtual void onSpeechOnClicked(SpeechNode& button, const std::string& phase) {
    (void)button;
    (void)phase;
  }
  virtual void roomPlayerInfoOnClicked() {}
};

// The seats of the private table: the table's heads as private heads drawn from the seats' private
// records, their ready marks following the records, the onlookers bar, one voice-clip tip per
// direction (the onlookers' beside the bar), one heart-cost animation per seat and the push-to-talk
// button beside the own head.
class PrivatePlayerManagerLayer : public GameManagerPlayerLayer, public PrivateWatchNodeTarget {
 public:
  using Records = std::vector<PrivatePlayerDataPtr>;

  static PrivatePlayerManagerLayerPtr create(const Params& params);
  explicit PrivatePlayerManagerLayer(const Params& params) : GameManagerPlayerLayer(params) {}

  // The seat directions and, apart from two-player tables, the onlookers' direction.
  std::vector<int> getPrivateDirectionList() const;

  // Draws every head from the desk records by their direction (a head without one is cleared) and
  // shows the ready marks of the records that are ready.
  void resetPrivatePlayerData(const Records& deskPlayers);
  // The base binds the room's players; the heads are then drawn from the private manager's seats.
  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) override;
  // The base's redraw, then the ready marks from the private records whatever the round status.
  void resetSeatData(const std::shared_ptr<SeatData>& seatData) override;
  // The mark of a seated player found in the desk records, else the base's.
  void showReady(int uid) override;

  // Nothing for a direction without a tip; the onlookers' tip first moves after the bar's end.
  void updateSpeechTipNode(int direction, bool show, int seconds);
  // Nothing for a direction without an animation.
  void updateHeartCostAnimNode(int direction, long long amount);
  // {isSilence}: the push-to-talk button's microphone.
  void updateSpeechNode(const std::optional<pf::Table>& data);
  // Set the bar's count and add or remove a head; each tells whether a head changed.
  bool addPrivateWatchNode(const PrivatePlayerDataPtr& player, int countInRoom);
  bool removePrivateWatchNode(std::optional<int> uid, int countInRoom);

  void roomPlayerInfoOnClicked() override;

  const PrivateWatchNodePtr& getPrivateWatchNode() const { return watchNode_; }
  const SpeechNodePtr& getSpeechNode() const { return speechNode_; }
  SpeechTipNodePtr getSpeechTipNode(int direction) const;
  HeartCostAnimNodePtr getHeartCostAnimNode(int direction) const;
  PrivateGameHeadNodePtr getPrivateHeadNode(int direction);

 protected:
  void initLayout(const Params& params) override;
  HeadPtr newHeadNode() override;

 private:
  void initWatchNode();
  void initSpeechTipNodes();
  void initHeartCostAnimNodes();
  void initSpeechNode();
  void resetPrivateReadyNode();
  void placeWatchSpeechTip();

  PrivateWatchNodePtr watchNode_;
  SpeechNodePtr speechNode_;
  std::map<int, SpeechTipNodePtr> speechTipNodes_;
  std::map<int, HeartCostAnimNodePtr> heartCostAnimNodes_;
  Records deskPlayers_;
};

}  // namespace mj
