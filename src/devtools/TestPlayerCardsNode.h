#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class TestPlayerCardsNode;
using TestPlayerCardsNodePtr = std::shared_ptr<TestPlayerCardsNode>;

// One seat's hand state as plain text for the local game runner: flags, melds, a row of tappable
// hand tiles, discards and the actions open to the seat. Taps go to the target; the strip itself
// never changes the hand state.
class TestPlayerCardsNode : public LayerBase {
 public:
  static constexpr float kFontSize = 20;
  static constexpr float kCardFontSize = 22;

  // What the strip shows of a seat, read once per build.
  struct Facts {
    int uid = 0;
    bool ready = false;
    bool ting = false;
    bool host = false;
    int doubles = 0;
    CardDataArr hand;
    PairDataArr melds;
    CardDataArr discards;
    bool discard = false, chow = false, peng = false, gang = false, tingOffer = false, doubleOffer = false,
         win = false;
  };
  static Facts factsOf(SeatPlayerCardsData& seat);
  static std::string flagLine(const Facts& facts);
  static std::string meldLine(const Facts& facts);
  static std::string discardLine(const Facts& facts);
  // The action items in order, "弃" last whenever any claim is open.
  static std::vector<std::string> actionTitles(const Facts& facts);

  static TestPlayerCardsNodePtr create(SeatPlayerCardsDataPtr data = nullptr);

  void setData(SeatPlayerCardsDataPtr data);
  const SeatPlayerCardsDataPtr& getData() const { return data_; }
  std::shared_ptr<TestPlayerCardsNode> setTarget(const ViewTargetPtr& target);
  void hideAction();

  const pf::NodePtr& getCardMenu() const { return cardMenu_; }
  const pf::NodePtr& getActionMenu() const { return actionMenu_; }
  const std::vector<VKButtonPtr>& getCardItems() const { return cardItems_; }
  const std::vector<VKButtonPtr>& getActionItems() const { return actionItems_; }
  const std::vector<pf::TextPtr>& getLines() const { return lines_; }

 private:
  void build(const Facts& facts);
  void addLine(const std::string& text, float y, const pf::Color4B& color);
  void buildCards(const Facts& facts);
  void buildActions(const Facts& facts);
  void actionClicked(const std::string& title);
  void cardClicked(const CardDataPtr& card);

  SeatPlayerCardsDataPtr data_;
  pf::NodePtr cardMenu_;
  pf::NodePtr actionMenu_;
  std::vector<VKButtonPtr> cardItems_;
  std::vector<VKButtonPtr> actionItems_;
  std::vector<pf::TextPtr> lines_;
};

}  // namespace mj
