#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/LayerBase.h"
#include "ui/views/game/chat/ChatCommonNode.h"
#include "ui/views/game/chat/ChatFaceAnimateNode.h"
#include "ui/views/game/table/GameHeadNode.h"
#include "ui/views/game/table/GameReadyNode.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"
#include "platform/base/Geometry.h"

namespace mj {

class ChatData;
class GameRoomData;
class GameSpeaker;
class SeatData;
class SeatPlayerCardsData;
class SeatPlayerData;

// What the per-seat layer tells its target (the table overlay).
struct GameManagerPlayerLayerCallback : public virtual ViewTarget {
  virtual void headNodeDidClicked(GameHeadNode& head) { (void)head; }
};

// The heads of the table and the marks around them: one head, ready mark, chat bubble, face node
// and speaker per seat direction, made at construction. A room change rebinds them to the uids of
// the seated players;
// a round change redraws the ready marks and the breathing turn mark. While a deal runs the round
// redraws are skipped and every ready mark stays hidden.
class GameManagerPlayerLayer : public LayerBase {
 public:
  struct Params {
    int playerCount = 4;
    bool isSingle = false;
    bool isShowHeadVip = true;
    // The overlay's layers this layer lives in: held weakly, they hold this layer.
    std::weak_ptr<pf::Node> bottomLayer, middleLayer, topLayer;
  };
  using HeadPtr = std::shared_ptr<GameHeadNode>;
  using SpeakerPtr = std::shared_ptr<GameSpeaker>;
  using ReadyPtr = std::shared_ptr<GameReadyNode>;
  using ChatPtr = std::shared_ptr<ChatCommonNode>;
  using FacePtr = std::shared_ptr<ChatFaceAnimateNode>;
  using PlayerPtr = std::shared_ptr<SeatPlayerData>;
  using PlayerList = std::vector<PlayerPtr>;
  using HandsByDirection = std::map<int, std::shared_ptr<SeatPlayerCardsData>>;
  using HeadNodeRect = SeatManagerPlayerLayer::HeadNodeRect;
  using NodePlace = SeatManagerPlayerLayer::NodePlace;
  // Where a seat's chat bubble sits: the corner of the head its top corner rests on, that top
  // corner as anchor, the background's turn and stretch margins, and the head's scale.
  struct ChatPlace {
    pf::Vec2 position, anchor;
    float rotation = 90, scale = 1;
    pf::Rect capInsets;
  };
  static constexpr int kChatZ = 4;

  // Constructs the class it is called for and builds its nodes (initLayout).
  template <class Self = GameManagerPlayerLayer>
  static std::shared_ptr<Self> createFor(const Params& params) {
    auto layer = LayerBase::create<Self>(params);
    layer->initLayout(params);
    return layer;
  }
  explicit GameManagerPlayerLayer(const Params& params);
  ~GameManagerPlayerLayer() override;

  int getPlayerCount() const { return params_.playerCount; }
  bool getIsSingle() const { return params_.isSingle; }
  bool isShowHeadVip() const { return params_.isShowHeadVip; }
  bool getIsDealing() const { return isDealing_; }
  // Only on a change; a deal starting hides every ready mark.
  void setIsDealing(bool isDealing);
  bool getIsPause() const { return isPause_; }
  void setIsPause(bool isPause) { isPause_ = isPause; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }

  std::vector<int> getDirectionList() const;
  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData);
  virtual void resetSeatData(const std::shared_ptr<SeatData>& seatData);
  // Shows the player's ready mark whatever the round status; the next redraw decides again.
  virtual void showReady(int uid);

  pf::Vec2 getHeadNodeCenter(int direction) const;
  HeadNodeRect getHeadNodeRect(int direction) const;
  // Made on first use, at its direction's place; the same head afterwards.
  HeadPtr getHeadNode(int direction);
  void headNodeDidClicked(GameHeadNode& head);
  ReadyPtr getReadyNode(int direction);
  SpeakerPtr getSpeaker(int direction);
  void hideReadyNode();
  ChatPlace getChatCommonNodeCenter(int direction) const;
  // Made on first use, on the overlay's top layer, hidden until a message plays.
  ChatPtr getChatCommonNode(int direction);
  NodePlace getChatFaceNodeCenter(int direction) const;
  FacePtr getChatFaceNode(int direction);
  // A chat record from the uid: a text in his bubble (and the phrase's voice), a face on his face
  // node. Nothing for a uid not at the table, a record of another type or a face without a row.
  void showChatWithData(int uid, const pf::Table& chatData);
  virtual void clear() {}
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  // The heads of the listed directions add their flame; the hide event removes every flame.
  void handleShowHeadFireEffect(const pf::Table& event);
  void handleHideHeadFireEffect();

  const std::map<int, HeadPtr>& getHeadNodeUidMap() const { return headNodeUidMap_; }
  const std::map<int, ReadyPtr>& getReadyNodeUidMap() const { return readyNodeUidMap_; }
  const std::map<int, SpeakerPtr>& getSpeakerUidMap() const { return speakerUidMap_; }
  const std::map<int, ChatPtr>& getChatCommonNodeUidMap() const { return chatCommonNodeUidMap_; }
  const std::map<int, FacePtr>& getChatFaceNodeUidMap() const { return chatFaceNodeUidMap_; }

 protected:
  // Creates the root node, then every direction's head, ready mark, bubble, face node and speaker.
  virtual void initLayout(const Params& params);
  void initHeadNode();
  void initReadyNode();
  void initChatCommonNode();
  void initChatFaceNode();
  void initSpeaker();
  void showChatCommon(int uid, const ChatData& chat);
  void showChatFace(int uid, const ChatData& chat);
  pf::Node* chatLayer();
  void resetHeadNode(const std::map<int, PlayerPtr>& playersByDirection);
  void resetSpeaker(const std::map<int, PlayerPtr>& playersByDirection);
  void resetReadyNode(const HandsByDirection& hands, std::optional<int> status);
  void resetHeadNodeAction(const std::shared_ptr<SeatData>& seatData, const HandsByDirection& hands,
                           std::optional<int> status);

  virtual HeadPtr newHeadNode();
  virtual ReadyPtr newReadyNode();
  virtual ChatPtr newChatCommonNode(const pf::Rect& capInsets, float rotation);
  virtual FacePtr newChatFaceNode();
  virtual SpeakerPtr newSpeaker();

 private:
  Params params_;
  pf::NodePtr rootNode_;
  bool isDealing_ = false;
  bool isPause_ = false;
  std::map<int, HeadPtr> headNodeDirMap_, headNodeUidMap_;
  std::map<int, ReadyPtr> readyNodeDirMap_, readyNodeUidMap_;
  std::map<int, ChatPtr> chatCommonNodeDirMap_, chatCommonNodeUidMap_;
  std::map<int, FacePtr> chatFaceNodeDirMap_, chatFaceNodeUidMap_;
  std::map<int, SpeakerPtr> speakerDirMap_, speakerUidMap_;
};

}  // namespace mj
