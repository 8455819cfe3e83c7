#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/configs/equip/FrameTable.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/seat/CardNode.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"
#include "platform/render/Sprite.h"

namespace mj {

// The animated hand that reaches onto the table and lays a discard into its slot, drawn frame by
// frame from its skin's frame tables: the hand picture from the hand table, rings and tattoos from
// their adornment tables, the thrown tile from the card table. A seat hand draws the hand and its
// adornments (isHideCard); a thrown-tile hand draws only the tile (isHideHand). The tables of both
// hand modes are loaded with the skin, so switching the mode between throws loads nothing.
//
// Node tree: the hand node, sized by the current mode's hand table; its root node at the centre,
// the origin of every frame record; on the root the card node (z 1, holding the thrown tile), the
// hand sprite (z 2) and one sprite per adornment (z 3).
//
// The animation runs on a global timer of the engine's scheduler, which neither pausing nor
// removing the node stops: only the last frame, leaving the scene, or the node's end cancel it.
class HandNodeBase : public NodeBase {
 public:
  using Callback = std::function<void(HandNodeBase& hand)>;
  struct Options {
    std::optional<int> id{};
    std::vector<int> adorns{};
    bool isHideHand = false;
    bool isHideCard = false;
  };

  // The side's class (BottomHandNode ...) sets its direction; the tables of that side load here.
  template <class Self>
  static std::shared_ptr<Self> create() {
    return create<Self>(Options());
  }
  template <class Self>
  static std::shared_ptr<Self> create(const Options& options) {
    auto hand = std::make_shared<Self>();
    hand->ctor(options);
    return hand;
  }
  ~HandNodeBase() override;

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  void onExitTransitionStart() override;
  // "mode_<n>/<side>".
  std::string getModeDirPath(int mode) const;
  void setModeInfo(int mode, const std::string& root, const std::optional<std::string>& fallbackRoot);
  void setHandData(std::optional<int> id, const std::optional<std::vector<int>>& adorns = std::nullopt);
  int getMode() const { return mode_; }
  void setMode(int mode) { mode_ = mode; }
  void updateHand();
  void setConfigFrame(pf::Sprite& sprite, const FrameTable& table);
  void removeHand();
  void setWillOutCardNode(const CardNode& slot, const CardDataPtr& tile);
  void resetCardNode(const FrameRecord& record);
  void setModeCardNode();
  void removeCard();
  void setAdornData(int mode, const std::string& root, int adornId, const std::optional<std::string>& fallbackRoot);
  void setAdorn(int adornId);
  void setAdorns(const std::vector<int>& adornIds);
  void removeAdorn(int adornId);
  pf::Vec2 getEndPos() const;
  void setFallingIdxCallBack(Callback callback) { fallingCallback_ = std::move(callback); }
  void setEndIdxCallBack(Callback callback) { endCallback_ = std::move(callback); }
  void playAnim();
  void update(float dt) override;

  std::optional<int> getId() const { return id_; }
  const std::vector<int>& getAdornIds() const { return adorns_; }
  FrameTablePtr getHandTable(int mode) const { return handConfig_[slot(mode)]; }
  FrameTablePtr getCardTable(int mode) const { return cardConfig_[slot(mode)]; }
  FrameTablePtr getAdornTable(int mode, int adornId) const;
  float getInterval() const { return interval_; }
  int getCurrentFrame() const { return curIdx_; }
  bool isPlaying() const { return timer_.isActive(); }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  const pf::NodePtr& getCardHolder() const { return cardHolder_; }
  const CardNodePtr& getOutCardNode() const { return cardNode_; }
  const pf::SpritePtr& getHandSprite() const { return handSprite_; }
  pf::SpritePtr getAdornSprite(int adornId) const;

  static constexpr const char* kDapaiSound = "sound/dapai.";

 protected:
  HandNodeBase() = default;
  void ctor(const Options& options);

 private:
  static int slot(int mode) { return mode == 2 ? 1 : 0; }
  std::string modeRoot(const std::string& root, int mode) const { return root + "/" + getModeDirPath(mode); }
  static void applyRecord(pf::Node& node, const FrameRecord& record);
  static void showFrameOf(pf::Sprite& sprite, const FrameRecord& record);
  // A table of the hand's mode that does not match the hand table's frame count is refused.
  bool matchesHand(int mode, const FrameTable& table, const std::string& place) const;
  void cancelTimer();

  int direction_ = 0;
  std::optional<int> id_;
  std::vector<int> adorns_;
  std::string root_, defaultRoot_;
  std::array<FrameTablePtr, 2> handConfig_{}, cardConfig_{};
  std::array<std::map<int, FrameTablePtr>, 2> adornConfigs_;
  int mode_ = 1;
  float interval_ = 0.1f;
  int firstIdx_ = 1, lastIdx_ = 1, curIdx_ = 1;
  CardNodePtr cardNode_;
  float endScale_ = 1;
  int endState_ = 0;
  Callback fallingCallback_, endCallback_;
  pf::Timer timer_;
  bool isHideHand_ = false, isHideCard_ = false;
  pf::NodePtr rootNode_, cardHolder_;
  pf::SpritePtr handSprite_;
  std::map<int, pf::SpritePtr> adornSprites_;
};

}  // namespace mj
