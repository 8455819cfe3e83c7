#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "rules/mahjongLogic/PairData.h"
#include "ui/views/game/seat/CardNode.h"

namespace mj {

// A tile at the Guiyang table: the plain tile with a chicken tint on its back image and, on the
// fourth tile of a kong claimed from a discard, an arrow pointing at the discarder's side.
//
// A tint (a GYZJCardStatus) is applied only while the tile has its back image, and is recorded;
// the plain tile rebuilds its back white (or grey under the mask) on a new skin, a new state, a
// filled slot or a mask change, so the Guiyang rows put the recorded tint back where they rebuild
// backs themselves. The arrow is made once and stays until the tile's data becomes none.
class GuiYangZhuoJiCardNode : public CardNode {
 public:
  static constexpr const char* kJianTouAtlas = "res/texture/table_guiyang.plist";
  static constexpr const char* kJianTouFrame = "table_mj_jt.png";
  static constexpr int kJianTouDepth = 3;

  static std::shared_ptr<GuiYangZhuoJiCardNode> create(const CardDataPtr& cardData, const pf::Table& params) {
    return CardNode::create<GuiYangZhuoJiCardNode>(cardData, params);
  }
  static std::shared_ptr<GuiYangZhuoJiCardNode> create() { return create(nullptr, pf::Table{}); }

  const pf::SpritePtr& getJianTou() const { return jianTou_; }
  void setJianTou(pf::SpritePtr sprite) { jianTou_ = std::move(sprite); }
  std::optional<int> getGameCardStatus() const { return gameCardStatus_; }

  void setCardData(const CardDataPtr& cardData) override;
  // Below 0: no arrow. Otherwise the seat direction the arrow points to.
  void setCardJianTouDirection(int direction);
  void setGameCardStatus(int status);
  // Puts the recorded tint back on a rebuilt back image.
  void reapplyGameCardStatus();

  // The tint of a status; white for NORMAL and any unknown value.
  static pf::Color3B colorOfStatus(int status);
  // The end status of a hand tile, `chickenId` 0 meaning no chicken was caught.
  static int handEndStatus(int id, int chickenId);
  // The status of a discard or meld tile under a seat mark (1 waiting and counting, 0 waiting but
  // not counting, -1 not waiting).
  static int markedStatus(int mark, int id, int chickenId);
  // Over a row of tiles; tiles without data are left as they are.
  static void markHandTiles(const std::vector<CardNodePtr>& views, int chickenId);
  static void markTiles(const std::vector<CardNodePtr>& views, int mark, int chickenId);
  static void reapplyStatuses(const std::vector<CardNodePtr>& views);
  // Where the arrow of a meld's tile `index` (from 1) points: the discarder's direction on the
  // fourth tile of a kong claimed from a discard, else -1.
  static int jianTouDirectionOf(const PairDataPtr& pair, int index);

 private:
  void placeJianTou();

  pf::SpritePtr jianTou_;
  std::optional<int> gameCardStatus_;
};

using GuiYangZhuoJiCardNodePtr = std::shared_ptr<GuiYangZhuoJiCardNode>;

}  // namespace mj
