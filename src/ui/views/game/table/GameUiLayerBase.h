#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/DelayedReload.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/game/chat/ChatCommonNode.h"
#include "ui/views/game/chat/ChatFaceAnimateNode.h"
#include "ui/views/game/guide/GameTypeGuideLayer.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/table/GameStartMenuNode.h"
#include "ui/views/game/ui/GameMoreMenu.h"
#include "ui/views/game/ui/GameTimeNode.h"

namespace mj {

class GameManagerBase;
class GameRoomData;
class RoomData;
class SceneRootLayer;
class SeatData;
class SeatWaitWinData;

// What the table overlay asks of its target (the table root layer): the room moves of the room
// gate, a redraw now, and the head taps it passes on.
class GameUiLayerBase;

struct GameUiLayerCallback : public virtual ViewTarget {
  virtual void immediateReloadData() {}
  // True when the forced up-room dialog opened.
  virtual bool showForceUpRoom(const RoomData* room) {
    (void)room;
    return false;
  }
  // True when a charge offer for staying in the room opened.
  virtual bool showDownRoomCharge(const RoomData& room) {
    (void)room;
    return false;
  }
  // Moves down to the room; nothing without one.
  virtual void downRoom(const RoomData* room) { (void)room; }
  // Tells a player whom no room of the hall admits, and to whom nothing can be offered, how to go
  // on; true when that notice is on screen.
  virtual bool showBrokeNotice(const RoomData& room) {
    (void)room;
    return false;
  }
  virtual void upRoom(const RoomData* room, bool startAfter) {
    (void)room;
    (void)startAfter;
  }
  virtual void headNodeDidClicked(GameHeadNode& head) { (void)head; }
  // The more menu's three entries.
  virtual void moreMenuDidClickedExit() {}
  virtual void moreMenuDidClickedHost(GameUiLayerBase& overlay) { (void)overlay; }
  virtual void moreMenuDidClickedSetting(GameUiLayerBase& overlay) { (void)overlay; }
  // True when a relief dialog is open or opened.
  virtual bool showRelief() { return false; }
  // The overlay's equipment button was tapped.
  virtual void zhuangbeiOnClicked(VKButton& button) { (void)button; }
  // The chat, rules and running-settlement buttons.
  virtual void biaoqingOnClicked(VKButton& button) { (void)button; }
  virtual void questionOnClicked() {}
  virtual void jiesuanOnClicked() {}
};

// The overlay of every table screen: the heads with their marks (through the per-seat layer) and
// the start menu between rounds. Its three sub-layers live on the root layer so that they
// interleave with the seat layer's. It owns the start and change-table flows and the room gate
// that checks the player's stake against the room before either request goes out.
//
// Redraws coalesce: while a round runs at most one per 1/30 s; a deal redraw and a redraw without
// a round model run at once. Once the screen starts to leave, every redraw returns at once.
class GameUiLayerBase : public LayerBase,
                        public GameStartMenuNodeCallback,
                        public GameManagerPlayerLayerCallback,
                        public GameTypeGuideTarget,
                        public GameMoreMenuTarget {
 public:
  static constexpr float kReloadDelay = 1.0f / 30;
  static constexpr float kChangeDelay = 1;
  static constexpr float kBusySeconds = 10;
  static constexpr float kLoadingShowDelay = 3;
  static constexpr float kStartMenuAboveBottom = 156;
  static constexpr int kStartMenuZ = 2;
  static constexpr int kPlayerLayerZ = 100;
  static constexpr float kMoreMenuFromRight = 38;
  static constexpr float kMoreMenuBelowTop = 85;
  static constexpr float kChatBelowTop = 340;
  static constexpr float kQuestionFromLeft = 120;
  static constexpr float kJiesuanBelowTop = 192;
  static constexpr float kQuestionPressScale = 1.06f;
  static constexpr float kKehupaiBelowTop = 340;
  static constexpr int kKehupaiZ = 2;
  static constexpr const char* kLoadingText = "正在请求牌局数据...";
  static constexpr const char* kNoRoomToast = "未知当前所在房间";
  static constexpr const char* kStartFailedToast = "请求开始失败";

  // Constructs the class it is called for and builds its children (initLayout).
  template <class Self = GameUiLayerBase>
  static std::shared_ptr<Self> createFor(SceneRootLayer& rootLayer, std::shared_ptr<GameManagerBase> gameManager) {
    auto layer = LayerBase::create<Self>(rootLayer, std::move(gameManager));
    layer->initLayout();
    return layer;
  }
  GameUiLayerBase(SceneRootLayer& rootLayer, std::shared_ptr<GameManagerBase> gameManager);
  ~GameUiLayerBase() override;

  const std::shared_ptr<GameManagerBase>& getGameManager() const { return gameManager_; }
  const pf::NodePtr& getBottomLayer() const { return bottomLayer_; }
  const pf::NodePtr& getMiddleLayer() const { return middleLayer_; }
  const pf::NodePtr& getTopLayer() const { return topLayer_; }
  const std::shared_ptr<GameStartMenuNode>& getStartMenu() const { return startMenu_; }
  const std::shared_ptr<GameManagerPlayerLayer>& getPlayerLayer() const { return playerLayer_; }
  const std::shared_ptr<GameMoreMenu>& getMoreMenu() const { return moreMenu_; }
  const std::shared_ptr<GameTimeNode>& getTimeNode() const { return timeNode_; }
  const VKButtonPtr& getChatButton() const { return biaoqiBtn_; }
  const VKButtonPtr& getQuestionButton() const { return questionButton_; }
  // Only the Sichuan variants have the running-settlement button.
  const VKButtonPtr& getJiesuanButton() const { return jiesuanButton_; }
  bool getIsExited() const { return isExited_; }
  bool getIsDelayReload() const { return delayedReload_.isPending(); }
  // The start menu's busy flag: a start or change request is under way.
  bool getStartMenuBusy() const { return startMenuBusy_; }
  int getImmediateReloadCount() const { return immediateReloads_; }

  // Removes the three sub-layers from the root layer.
  void clearLayer();
  void onExitTransitionStart() override;

  virtual void reloadData(bool needDeal);
  void immediateReloadData(bool needDeal);
  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData);
  virtual void resetSeatData(const std::shared_ptr<SeatData>& seatData);
  // The auto-play entry is enabled only while the own seat plays a round outside single play and
  // is not on auto-play yet.
  virtual void resetMoreMenu();
  virtual void resetStartMenu();

  void startMenuNodeDidClickedBegin(GameStartMenuNode& menu) override;
  void startMenuNodeDidClickedChange(GameStartMenuNode& menu) override;
  void startMenuNodeDidClickedUpRoom(GameStartMenuNode& menu, VKButton& button) override;
  // The same flows without a menu tap (the guide's close, the root layer's room banner).
  void startGame();
  void changeGame();

  GameManagerPlayerLayer::HeadPtr getHeadNode(int direction);
  void showReady(int uid);
  void headNodeDidClicked(GameHeadNode& head) override;
  void clear();

  // Table help: the first-time guide of the game type over the table (nothing without a guide
  // row); its end marks the guide done and starts the round. The rules dialog opens on the
  // table's game type, on its special rules when it has them.
  static constexpr int kGuideZ = 5;
  void showGuideLayer(int gameType);
  const std::shared_ptr<GameTypeGuideLayer>& getGuideLayer() const { return guideLayer_; }
  bool getIsGuideShowing() const { return guideLayer_ && guideLayer_->getParent(); }
  void guideFinishedOnClicked(int gameType) override;
  void showRulesAlertLayer();

  // Table chat: the chat dialog for the player's own uid, and a message shown at its sender's
  // head (text in a bubble with the phrase's voice, a face as its animation). Nothing shows while
  // table chat is switched off, for a record that does not decode, or for a uid not at the table.
  void showChatAlertLayer();
  void showChatWithData(int uid, const pf::Table& chatData);
  std::shared_ptr<ChatCommonNode> getChatNode(int uid) const;
  std::shared_ptr<ChatFaceAnimateNode> getFaceNode(int uid) const;
  void moreMenuDidClickedExit(GameMoreMenu& menu) override;
  void moreMenuDidClickedHost(GameMoreMenu& menu) override;
  void moreMenuDidClickedSetting(GameMoreMenu& menu) override;

 protected:
  // Builds the sub-layers, the start menu and the per-seat layer.
  virtual void initLayout();
  SceneRootLayer& getRootLayer() const { return rootLayer_; }
  // Online overlays check the connection first; it reports a failure itself.
  virtual bool checkNetword() { return true; }
  // Relief before the room bounds (the target's relief); true when a relief dialog is open or opened.
  virtual bool offerRelief();

  // ---- the winnable-tiles button of the online and single-play overlays ----
  // The button on the table's left edge of the top layer; its tap runs kehupaiOnClicked.
  VKButtonPtr addKehupaiButton();
  virtual void kehupaiOnClicked() {}
  // The own seat's waiting list while its hand is ready to win; empty otherwise.
  std::vector<std::shared_ptr<SeatWaitWinData>> getOwnWaitWinArr() const;
  // Shown only outside the deal, with a round whose own hand has winning tiles.
  void reloadKehupaiButton(VKButton& button, bool needDeal) const;
  // The seat layer's winnable-tile panel with the own waiting list, shown again on every call.
  void showOwnTingGroup(bool showPoints, bool isSingle);

  virtual std::shared_ptr<GameManagerPlayerLayer> newManagerPlayerLayer(const GameManagerPlayerLayer::Params& params);
  // None means no start menu.
  virtual std::shared_ptr<GameStartMenuNode> newStartMenuNode();
  virtual std::shared_ptr<GameMoreMenu> newMoreMenu();
  virtual std::shared_ptr<GameTimeNode> newTimeNode();
  // The rules button: the question mark that grows while pressed.
  virtual VKButtonPtr newQuestionMark();

 private:
  // The more menu and the clock on the top sub-layer.
  void addTableChrome();
  // The chat, rules and running-settlement buttons on the top sub-layer.
  void addTableButtons();
  // The gate's room steps: true when the stake fits the room and the flow may go on.
  bool passRoomBounds();
  // After a request went out: rebind, own ready mark, busy for a while.
  void didRequest();
  void toast(const std::string& text);
  std::shared_ptr<GameUiLayerCallback> target() const;

  SceneRootLayer& rootLayer_;
  std::shared_ptr<GameManagerBase> gameManager_;
  pf::NodePtr bottomLayer_, middleLayer_, topLayer_;
  DelayedReload delayedReload_{kReloadDelay, [this] { immediateReloadData(false); }};
  std::shared_ptr<GameStartMenuNode> startMenu_;
  std::shared_ptr<GameManagerPlayerLayer> playerLayer_;
  std::shared_ptr<GameMoreMenu> moreMenu_;
  std::shared_ptr<GameTimeNode> timeNode_;
  VKButtonPtr biaoqiBtn_, questionButton_, jiesuanButton_;
  bool isExited_ = false;
  bool startMenuBusy_ = false;
  int immediateReloads_ = 0;
  std::shared_ptr<GameTypeGuideLayer> guideLayer_;
};

}  // namespace mj
