#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/ai/DealCardModelData.h"
#include "rules/mahjongLogic/MjHandDataEx.h"
#include "platform/base/Random.h"
#include "platform/base/Table.h"

namespace mj {

// Deals a round: 13 tiles to each seat, 14 to the banker, and, for at most one pre-arranged seat,
// a hand drawn from a weighted deal model with 2 to 5 of its winning tiles held back for it (the
// draw control later feeds it from them). A variant supplies its deal table, its tile set, its
// suit exchange and its hand analysis by overriding the hooks marked "variant". The table
// ("ai/<name>.json": rows of group rules, a row with a new id opening the next model) is loaded on
// first use and kept for the manager's life. Draws use the program-wide generator unless one is set.
class DealCardManager {
 public:
  // The model drawn for a deal id and its tiles.
  struct ModelDraw {
    DealCardModelDataPtr model;
    std::vector<int> cardIdList;
  };
  // The deal-model hand (13 tiles once the discard is out) and its reserved winning tiles.
  struct DealWinCard {
    std::vector<int> dealCards;
    std::vector<int> dealWinCards;
  };
  // One seat's deal; `dealCards` and `dealWinCards` are filled for the pre-arranged seat only.
  struct SeatDeal {
    int cardCount = 13;
    std::vector<int> handList;
    std::vector<int> dealCards;
    std::vector<int> dealWinCards;
    // The 14th tile, the banker's drawn tile.
    std::optional<int> draw;
    // {cardCount, handList, dealCards, dealWinCards, draw}.
    pf::Table toTable() const;
  };
  struct Deal {
    std::vector<SeatDeal> seats;
    // The tiles dealt to nobody.
    std::vector<int> wall;
  };

  explicit DealCardManager(std::string configFilePath = "");
  virtual ~DealCardManager() = default;

  const std::vector<DealCardModelDataPtr>& getAllModel();
  // Deal id -> the weight of each model, position i for model i.
  const std::map<int, std::vector<int>>& getWeightsMap();
  const std::map<int, int>& getWeightSumMap();
  // variant: the deal table's name.
  virtual std::string getConfigFilePath() const { return configFilePath_; }

  void setAllModel(std::vector<DealCardModelDataPtr> models) {
    allModel_ = std::move(models);
    loaded_ = true;
  }
  void setWeightsMap(std::map<int, std::vector<int>> map) { weightsMap_ = std::move(map); }
  void setWeightSumMap(std::map<int, int> map) { weightSumMap_ = std::move(map); }
  void setConfigFilePath(std::string path) { configFilePath_ = std::move(path); }
  // The generator of this manager's draws; nullptr restores the program-wide one.
  void setRandom(pf::Random* random) { random_ = random; }

  // Loads the deal table and groups its rows into models and weights.
  void initConfig();

  // A model for the deal id and its tiles drawn from the free copies; none without a model.
  std::optional<ModelDraw> randomDealCardIdList(CardIdMap& map, std::optional<int> dealId);
  // variant: the model drawn by weight for the deal id; none for no or an unlisted deal id.
  virtual DealCardModelDataPtr randomDealCardModel(std::optional<int> dealId);
  // The model's tiles under a fresh suit exchange, drawn from `map`, or from a full tile set
  // when none is given.
  std::vector<int> getCardIdListWithModel(const DealCardModelData& model, CardIdMap* map = nullptr);

  // The deal of a round. `cardIds` are the variant's tile kinds (four copies each); positions
  // count from 1 in seat order; no deal seat means no pre-arranged seat; no deal count means as
  // many model tiles as the seat holds.
  Deal newDealCard(const std::vector<int>& cardIds, int playerCount, int bankerIndex, std::optional<int> dealSeatIndex,
                   std::optional<int> dealCount, std::optional<int> dealId);
  // The deal-model hand and up to `reserveSize` winning tiles, the free copies after the model
  // was drawn in `map` (a discard taken out goes back to it).
  DealWinCard getDealWinCard(CardIdMap& map, const std::vector<int>& cardIdList, int reserveSize);

  // variant: the suit exchange of one draw; the base exchanges nothing.
  virtual CardTypeTransform randomCardTypeTransform();
  // variant: tile id -> 4 for every tile in play; the base has none.
  virtual CardIdMap getCardIdMap() const { return {}; }
  // variant: the hand analysis of a list of tiles; the base has none.
  virtual MjHandDataExPtr newHandData(const CardDataArr& cards) const;

 protected:
  pf::Random& random() const { return random_ ? *random_ : pf::random(); }
  // In developer builds, the model whose id a stored override names (a number above 0), else none.
  DealCardModelDataPtr debugModelOverride(const char* key);

 private:
  std::string configFilePath_;
  bool loaded_ = false;
  std::vector<DealCardModelDataPtr> allModel_;
  std::map<int, std::vector<int>> weightsMap_;
  std::map<int, int> weightSumMap_;
  pf::Random* random_ = nullptr;
};

}  // namespace mj
