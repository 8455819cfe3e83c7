#pragma once
#include "rules/mahjongLogic/MjCardId.h"
#include "table/seat/mjGuiYangZhuoJi/GYZJCardStatus.h"
#include "ui/views/game/seat/OutCardsNodeBase.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"

namespace mj {

// Whether the current round has ended (no round: not ended).
bool isGuiYangZhuoJiRoundEnded();

// A Guiyang discard area: the plain side's area `Plain` (slots, order, thrown-tile hand) drawn
// with Guiyang tiles. During play every refresh tints the ones of bamboos YAOJI and every other
// discard NORMAL, before the slot takes its tile: a tile that newly fills an empty slot has no back
// to tint yet and shows untinted until the next refresh. Once the round has ended refreshes keep
// the end marks. Made with OutCardsNodeBase::create<Side>().
template <class Plain>
class GuiYangZhuoJiOutCardsNodeBase : public Plain {
 public:
  using OutDataArr = OutCardsNodeBase::OutDataArr;
  using Plain::Plain;

  // The plain refresh keeps the end marks once the round has ended.
  void resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint, bool isBeWin) override {
    resetData(outs, wins, breakpoint, isBeWin, isGuiYangZhuoJiRoundEnded());
  }

  void resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint, bool isBeWin, bool keepStatus) {
    if (!keepStatus) markPlayStatuses(outs, wins, breakpoint);
    Plain::resetData(outs, wins, breakpoint, isBeWin);
  }

  void setEndCardStatus(int mark, int chickenId) { GuiYangZhuoJiCardNode::markTiles(this->getCardNodeArr(), mark, chickenId); }

  void setCardBackground(const std::optional<CardBackgroundData>& record) override {
    Plain::setCardBackground(record);
    GuiYangZhuoJiCardNode::reapplyStatuses(this->getCardNodeArr());
  }

 protected:
  CardNodePtr newCardNode(int state) const override { return GuiYangZhuoJiCardNode::create(nullptr, pf::Table{{"state", state}}); }

 private:
  // Each slot's coming tile decides its status; an empty-to-be slot keeps its own.
  void markPlayStatuses(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint) {
    this->getResetInfoList(static_cast<int>(outs.size()), static_cast<int>(wins.size()), breakpoint);
    const auto& views = this->getCardNodeArr();
    for (std::size_t i = 0; i < this->infoList_.size() && i < views.size(); ++i) {
      const auto& record = this->infoList_[i];
      CardDataPtr tile;
      if (record.outIndex) tile = outs[*record.outIndex - 1]->getCardData();
      else if (record.winIndex) tile = wins[*record.winIndex - 1];
      auto* view = dynamic_cast<GuiYangZhuoJiCardNode*>(views[i].get());
      if (tile && view) view->setGameCardStatus(tile->getId() == SUO_1 ? GYZJCardStatus::YAOJI : GYZJCardStatus::NORMAL);
    }
  }
};

}  // namespace mj
