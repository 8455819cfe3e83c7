#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/LayerBase.h"
#include "platform/base/Table.h"
#include "table/seat/SeatPlayerData.h"
#include "platform/base/Geometry.h"

namespace mj {

class GameRoomData;
class GameSpeaker;
class SeatActionAnimateNode;
class SeatActionData;
class SeatData;
class SeatPlayerCardsData;
class SeatTitleAnimateNode;

// The per-seat marks and short effects the seat layer lays over the table: the ready flag of each
// seat that has declared ting, the word of each claim, kong, win and doubling at the acting seat,
// the title badge beside each head when a deal begins, and one speaker per seat for the actions
// and the discarded tiles. It also tells the side views, over the bus, where to burst a tile.
//
// Every per-seat element is made once per direction at construction and only shown, hidden,
// animated or reparented afterwards; the uid maps are rebuilt on every room reload, so a seat that
// changes hands addresses the new player's elements at once. Rule variants derive their own
// overlay, call initLayout first and add their own marks.
class SeatManagerPlayerLayer : public LayerBase {
 public:
  struct Params {
    int playerCount = 4;
    bool isSingle = false;
    // The seat layer's three layers.
    pf::NodePtr bottomLayer, middleLayer, topLayer;
  };
  // The head box of a side: lower left corner, size (90 × 90 × scale) and scale.
  struct HeadNodeRect {
    float x = 0, y = 0, width = 0, height = 0, scale = 1;
  };
  // Where a side's ready flag rests and where its fly-in starts.
  struct TingFlagPlace {
    pf::Vec2 place;
    float scale = 1;
    pf::Vec2 start;
    float startScale = 1;
    std::string frameName;
    bool mirrored = false;
  };
  // A centre and a scale.
  struct NodePlace {
    pf::Vec2 center;
    float scale = 1;
  };
  using PlayerList = std::vector<std::shared_ptr<SeatPlayerData>>;
  using SpeakerPtr = std::shared_ptr<GameSpeaker>;
  using ActionNodePtr = std::shared_ptr<SeatActionAnimateNode>;
  using TitleNodePtr = std::shared_ptr<SeatTitleAnimateNode>;
  using ActionPtr = std::shared_ptr<SeatActionData>;
  using SeatDataPtr = std::shared_ptr<SeatData>;

  static constexpr float kSettleDelayPerAnimate = 1.4f;

  // Constructs the class it is called for and builds its elements (initLayout).
  template <class Self = SeatManagerPlayerLayer>
  static std::shared_ptr<Self> createFor(const Params& params) {
    auto layer = LayerBase::create<Self>(params);
    layer->initLayout(params);
    return layer;
  }
  explicit SeatManagerPlayerLayer(const Params& params);
  ~SeatManagerPlayerLayer() override;

  const pf::NodePtr& getRootNode() const { return rootNode_; }
  int getPlayerCount() const { return playerCount_; }
  bool getIsSingle() const { return isSingle_; }
  std::optional<int> getGameType() const { return gameType_; }
  void setGameType(std::optional<int> gameType) { gameType_ = gameType; }
  pf::NodePtr getBottomLayer() const { return bottomLayer_.lock(); }
  pf::NodePtr getMiddleLayer() const { return middleLayer_.lock(); }
  pf::NodePtr getTopLayer() const { return topLayer_.lock(); }
  bool getIsDealing() const { return isDealing_; }
  // Nothing when unchanged; a deal starting hides every ready flag. Variants hide their marks too.
  virtual void setIsDealing(bool isDealing);
  bool getIsPause() const { return isPause_; }
  void setIsPause(bool isPause) { isPause_ = isPause; }
  bool getIsShowingTingWord() const { return isShowingTingWord_; }

  // Bottom and top at a two-player table, else bottom, right, top, left.
  std::vector<int> getDirectionList() const;
  // Seconds the round-end banner waits for queued running-settlement animations: one more than
  // are queued, 1.4 s each; 0 for an overlay that keeps no queue.
  float getSettleDelayTime() const;

  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing);
  virtual void resetSeatData(const SeatDataPtr& seatData, bool isDealing);
  // A uid -> element map for every player whose direction has an element.
  template <class T>
  static std::map<int, T> bindUid(const std::map<int, T>& byDirection, const PlayerList& players) {
    std::map<int, T> byUid;
    for (const auto& player : players) {
      if (!player) continue;
      if (auto found = byDirection.find(player->getDirection()); found != byDirection.end()) {
        byUid[player->getUid()] = found->second;
      }
    }
    return byUid;
  }

  void speakCard(std::optional<int> uid, std::optional<int> cardId);
  void speak(std::optional<int> uid, const std::optional<std::string>& name);
  // The word, burst and bus event of an applied action; a win once per win record.
  void showAction(const SeatDataPtr& seatData, const ActionPtr& actionData);
  // The voice of an applied action; a win once per winner.
  void speakAction(const SeatDataPtr& seatData, const ActionPtr& actionData);

  virtual void showGangDrawWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);
  virtual void showDrawWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);
  virtual void showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                        int fromUid);
  virtual void showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                      int fromUid);
  virtual void showChowWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid);
  virtual void showChowAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid);
  virtual void showChowGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid);
  virtual void showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);
  virtual void showAnGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);
  virtual void showPengAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid, int fromUid);
  virtual void showTingAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);
  virtual void showDoubleAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);
  virtual void showDiscardAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid);

  // The ready flag of the uid spins in from its start and settles at its place.
  void playTingFlagNodeAnimate(int uid);
  void showPlayerTitleAnimate(const PlayerList& players);
  // The same for every table overlay, so the heads and the seat marks line up.
  static HeadNodeRect getHeadNodeRect(int direction);

  void initTingFlagNode();
  TingFlagPlace getTingFlagNodeCenter(int direction) const;
  // Made on first use: hidden, mirrored as its row says, in the seat bottom layer.
  pf::NodePtr getTingFlagNode(int direction);
  void resetTingFlagNode(const SeatDataPtr& seatData,
                         const std::map<int, std::shared_ptr<SeatPlayerCardsData>>& handsByDirection,
                         std::optional<int> status);
  void hideTingFlagNode();

  void initActionAnimateNode();
  NodePlace getActionAnimateNodeCenter(int direction) const;
  ActionNodePtr getActionAnimateNode(int direction);

  void initTitleAnimateNode();
  // The scale and the point where the title's placement edge meets the head box; computed once
  // per direction for the life of the program.
  NodePlace getTitleAnimateNodeCenter(int direction) const;
  TitleNodePtr getTitleAnimateNode(int direction);

  // For variants that keep running-settlement marks; the base never calls them.
  void initRealTimeSettleAnimateNode();
  NodePlace getRealTimeSettleAnimateNodeCenter(int direction) const;
  pf::NodePtr getRealTimeSettleAnimateNode(int direction);

  void initSpeaker();
  SpeakerPtr getSpeaker(int direction);
  void resetSpeaker(const std::map<int, std::shared_ptr<SeatPlayerData>>& playersByDirection);

  virtual void clear() {}
  // A direction's void suit, shown by the overlays of the void-suit variants; nothing in the base.
  virtual void showLack(int direction, std::optional<int> suit) {
    (void)direction;
    (void)suit;
  }

  // A sprite of params "frameName"; none without parameters or frame name.
  virtual pf::NodePtr newTingFlagNode(const pf::Table& params);
  virtual ActionNodePtr newActionAnimateNode(const pf::Table& params);
  virtual TitleNodePtr newTitleAnimateNode(const pf::Table& params);
  virtual SpeakerPtr newSpeaker();
  // A variant that calls initRealTimeSettleAnimateNode supplies its marks here; none in the base.
  virtual pf::NodePtr newRealTimeSettleAnimateNode(const pf::Table& params);

  // Read back by tests and variants.
  const std::map<int, pf::NodePtr>& getTingFlagNodeUidMap() const { return tingFlagNodeUidMap_; }
  const std::map<int, ActionNodePtr>& getActionAnimateNodeUidMap() const { return actionAnimateNodeUidMap_; }
  const std::map<int, TitleNodePtr>& getTitleAnimateNodeUidMap() const { return titleAnimateNodeUidMap_; }
  const std::map<int, SpeakerPtr>& getSpeakerUidMap() const { return speakerUidMap_; }

 protected:
  // Creates the root node, then the ready flags, word nodes, title nodes and speakers.
  virtual void initLayout(const Params& params);
  // The number of running-settlement animations a variant has queued; none when it keeps no queue.
  virtual std::optional<std::size_t> getWaitPlayAnimateCount() const { return std::nullopt; }

  std::map<int, pf::NodePtr> realTimeSettleAnimateNodeDirMap_;
  std::map<int, pf::NodePtr> realTimeSettleAnimateNodeUidMap_;

  using BurstFactory = std::function<pf::NodePtr()>;
  // The word (and the burst behind it) at the word node bound to the uid; nothing (false) when none
  // is or the word's layout is missing.
  bool playWord(int uid, const std::string& word, const BurstFactory& burst = nullptr,
                std::function<void()> done = nullptr);
  // The ting word at the uid's seat with its ready flag hidden meanwhile; when the word has run (or
  // could not play) the flag shows and flies in, then `after` runs.
  void playTingWord(int uid, const std::string& word, std::function<void()> after = nullptr);
  // The bus event to the side view of the uid's direction (bottom when the uid has no seat).
  void sendSideEvent(const SeatDataPtr& seatData, const std::string& name, int uid,
                     pf::Table extra = pf::Table::object());

 private:
  // Each win record once, as (winner, kind); the action's own uid and kind for any other action.
  void showOneAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int kind, int uid, int fromUid);
  // A win record's clip: by the number of tiles the winner has won this round.
  std::string getWinClip(const SeatDataPtr& seatData, int kind, int uid) const;
  // The clip of an action that is not a win; none for draws, discards and passes.
  std::optional<std::string> getActionClip(int kind) const;

  int playerCount_ = 4;
  bool isSingle_ = false;
  std::optional<int> gameType_;
  // The seat layers this overlay lives in: held weakly, they hold the overlay.
  std::weak_ptr<pf::Node> bottomLayer_, middleLayer_, topLayer_;
  pf::NodePtr rootNode_;
  pf::NodePtr actionAnimateHolder_, titleAnimateHolder_, realTimeSettleHolder_;
  bool isDealing_ = false;
  bool isPause_ = false;
  bool isShowingTingWord_ = false;

  std::map<int, pf::NodePtr> tingFlagNodeDirMap_, tingFlagNodeUidMap_;
  std::map<pf::Node*, TingFlagPlace> tingFlagPlaces_;
  std::map<int, ActionNodePtr> actionAnimateNodeDirMap_, actionAnimateNodeUidMap_;
  std::map<int, TitleNodePtr> titleAnimateNodeDirMap_, titleAnimateNodeUidMap_;
  std::map<int, SpeakerPtr> speakerDirMap_, speakerUidMap_;
};

}  // namespace mj
