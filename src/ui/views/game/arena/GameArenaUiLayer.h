#pragma once
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/table/GameUiLayerBase.h"

namespace mj {

class OnlookNode;

// What the arena overlay asks of its target (the arena root layer) beyond the table's callbacks.
struct GameArenaUiLayerCallback : public virtual ViewTarget {
  virtual void situationOnClicked() {}
};

// The overlay of the arena table: the table overlay without a start menu (the arena deals by
// itself), with the equipment button at the right edge, the standings button at the left edge and
// the watch panel in the top-left corner, and the seat heads framed by their players' arena levels.
class GameArenaUiLayer : public GameUiLayerBase {
 public:
  static constexpr float kEdgeInset = 10;
  // Clear of the chat button on the right edge and of the running-settlement button on the left.
  static constexpr float kEquipAboveCentre = 140;
  static constexpr float kSituationAboveCentre = 0;
  static constexpr float kOnlookLeft = 20;
  static constexpr float kOnlookBelowTop = 110;
  static constexpr int kElementZ = 2;
  static constexpr float kHeadFrameDx = -3;
  static constexpr float kHeadFrameDy = 14;
  static constexpr const char* kSituationLabel = "战况";
  static constexpr const char* kEquipLabel = "装备";

  using GameUiLayerBase::GameUiLayerBase;

  void initLayout() override;
  // The overlay's reload, then the arena-level head frames once a round model is there.
  void reloadData(bool needDeal) override;
  void situationOnClicked();
  void zhuangbeiOnClicked(VKButton& button);
  // The watch panel shows exactly while someone watches, with those watchers.
  void updateOnlookList(const ArenaMemberDataArr& onlookers);
  void setBiaoqiBtnVisible(bool visible);

  const VKButtonPtr& getEquipButton() const { return equipBtn_; }
  const VKButtonPtr& getSituationButton() const { return situationBtn_; }
  const std::shared_ptr<OnlookNode>& getOnlookNode() const { return onlookNode_; }
  bool getInitHeadFrame() const { return initHeadFrame_; }

 protected:
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override { return nullptr; }
  virtual std::shared_ptr<OnlookNode> createOnlookNode();

 private:
  VKButtonPtr addEdgeButton(int type, float anchorX, float x, float aboveCentre);
  void initHeadFrames();

  VKButtonPtr equipBtn_;
  VKButtonPtr situationBtn_;
  std::shared_ptr<OnlookNode> onlookNode_;
  bool initHeadFrame_ = false;
};

}  // namespace mj
