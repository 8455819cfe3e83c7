/*
 * Groups deal-table rows into models, draws one by weight and builds a round's hands and wall from
 * it. The model list, the weight lists and the weight sums are filled together by initConfig, and
 * position i in a weight list stands for model i. In newDealCard the count map tracks free copies
 * while a model is drawn and its waits are weighed, and the wall lists the tiles still to be
 * dealt. The pre-arranged seat is settled first, and the random fill then tops up the seats.
 */
#include "table/ai/DealCardManager.h"

#include <algorithm>
#include <sstream>

#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/TableSchema.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

constexpr int kHandCount = 13;
constexpr int kMinReserve = 2;
constexpr int kMaxReserve = 5;
constexpr int kMaxDebugCardId = 34;
constexpr const char* kDebugDealCardsOpen = "debugDealCardsOpen";
constexpr const char* kDebugDealCards = "debugDealCards";

using Type = pf::TableSchema::Type;

// Every row is one group rule; the first row of a model also names it.
const pf::TableSchema& rowSchema() {
  static const pf::TableSchema schema({{"id", Type::Integer, false, 0, 1000000},
                                       {"name", Type::Text, false},
                                       {"dealIdWeight", Type::Map, false},
                                       {"count", Type::Integer, true, 1, 14},
                                       {"pairType", Type::Integer, false, 0, 2},
                                       {"repeatTimes", Type::Integer, false, 0, 14},
                                       {"cardTypes", Type::List, false},
                                       {"numbers", Type::List, false}});
  return schema;
}

// A missing file, a text that is not a list and a faulty row all end in an empty result, from
// which initConfig builds no models. Row numbers in the log count from 1.
std::vector<pf::Table> loadRows(const std::string& name) {
  const std::string fileName = "ai/" + name + ".json";
  auto text = pf::FileUtils::getInstance().readFile(fileName);
  if (!text) {
    printInfo("DealCardManager %s: not found in the search paths", fileName.c_str());
    return {};
  }
  pf::Result<pf::Table> read = pf::readJson(*text);
  if (!read || !read.value().is_array()) {
    printInfo("DealCardManager %s: not a list of rows", fileName.c_str());
    return {};
  }
  std::vector<pf::Table> rows;
  for (std::size_t i = 0; i < read.value().size(); ++i) {
    const std::string problem = rowSchema().rowProblem(read.value()[i]);
    if (!problem.empty()) {
      // A half-read model would deal a wrong pattern; the table counts as empty instead.
      printInfo("DealCardManager %s row %zu: %s", fileName.c_str(), i + 1, problem.c_str());
      return {};
    }
    rows.push_back(read.value()[i]);
  }
  return rows;
}

// A row without an id yields none, which initConfig reads as a continuation of the model being
// built.
std::optional<int> rowId(const pf::Table& row) {
  if (row.contains("id") && row["id"].is_number_integer()) return row["id"].get<int>();
  return std::nullopt;
}

// Takes out one copy and leaves the others; an id that is not in the list changes nothing.
void removeOne(std::vector<int>& list, int id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

// The ids 1-34 of a stored developer hand text, separated by spaces.
std::vector<int> debugHand(int seat) {
  const pf::Table& data = VKData();
  const std::string key = kDebugDealCards + std::to_string(seat);
  if (!data.contains(key) || !data[key].is_string()) return {};
  std::istringstream in(data[key].get<std::string>());
  std::vector<int> ids;
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const long id = std::strtol(word.c_str(), &end, 10);
    // The whole word must be a number within range: "12" is kept, while "12x", "0" and "35" are
    // skipped without ending the read.
    if (*end == '\0' && id >= 1 && id <= kMaxDebugCardId) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

bool debugDealCardsOpen() {
  const pf::Table& data = VKData();
  if (!data.contains(kDebugDealCardsOpen)) return false;
  const pf::Table& value = data[kDebugDealCardsOpen];
  // True or any number other than 0 opens the switch; a value of another type leaves it closed.
  return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<double>() != 0;
}

}  // namespace

pf::Table DealCardManager::SeatDeal::toTable() const {
  pf::Table table = {
      {"cardCount", cardCount}, {"handList", handList}, {"dealCards", dealCards}, {"dealWinCards", dealWinCards}};
  // The key is left out, not set to null, for a seat without a 14th tile.
  if (draw) table["draw"] = *draw;
  return table;
}

DealCardManager::DealCardManager(std::string configFilePath) : configFilePath_(std::move(configFilePath)) {}

const std::vector<DealCardModelDataPtr>& DealCardManager::getAllModel() {
  if (!loaded_) initConfig();
  return allModel_;
}

const std::map<int, std::vector<int>>& DealCardManager::getWeightsMap() {
  if (!loaded_) initConfig();
  return weightsMap_;
}

const std::map<int, int>& DealCardManager::getWeightSumMap() {
  if (!loaded_) initConfig();
  return weightSumMap_;
}

void DealCardManager::initConfig() {
  // Set before reading, so a table that yields nothing is not read again at every getter call.
  // Calling initConfig directly still reloads.
  loaded_ = true;
  allModel_.clear();
  weightsMap_.clear();
  weightSumMap_.clear();
  const std::vector<pf::Table> rows = loadRows(getConfigFilePath());
  std::vector<pf::Table> building;
  auto close = [&] {
    if (building.empty()) return;
    // The first row is copied before the rows are moved: the two arguments are built in any order.
    const pf::Table first = building.front();
    auto model = DealCardModelData::create(first, std::move(building));
    // A moved-from vector has unspecified contents, so it is emptied before the next model's rows
    // go in.
    building.clear();
    const std::size_t position = allModel_.size();
    for (const auto& [dealId, weight] : model->getDealIdWeight()) {
      std::vector<int>& weights = weightsMap_[dealId];
      // Pads with 0 for earlier models that do not list this deal id. If model 0 lists only id 5
      // with weight 10 and model 1 only id 6 with weight 3, id 6 gets {0, 3} here, and id 5 is
      // extended to {10, 0} at the end.
      weights.resize(position, 0);
      weights.push_back(weight);
      weightSumMap_[dealId] += weight;
    }
    allModel_.push_back(std::move(model));
  };
  for (const pf::Table& row : rows) {
    const std::optional<int> id = rowId(row);
    // Only neighbouring rows are grouped: ids 1, 1, 2, 1 make three models. A row with the same id
    // or none joins the open group.
    if (!building.empty() && id && id != rowId(building.front())) close();
    building.push_back(row);
  }
  // No later row closes the last group, so it is closed here; with an empty table this does
  // nothing.
  close();
  // A model without a weight for a deal id counts 0 there, so position i is model i's.
  for (auto& [dealId, weights] : weightsMap_) weights.resize(allModel_.size(), 0);
}

std::optional<DealCardManager::ModelDraw> DealCardManager::randomDealCardIdList(CardIdMap& map,
                                                                                std::optional<int> dealId) {
  DealCardModelDataPtr model = randomDealCardModel(dealId);
  if (!model) return std::nullopt;
  // The caller's map is passed on, so its counts drop by the drawn tiles and getDealWinCard then
  // sees only what is left.
  return ModelDraw{model, getCardIdListWithModel(*model, &map)};
}

DealCardModelDataPtr DealCardManager::randomDealCardModel(std::optional<int> dealId) {
  // The getter comes first because it loads the table; the sum and the model list are read
  // directly afterwards.
  const auto& weightsMap = getWeightsMap();
  auto weights = dealId ? weightsMap.find(*dealId) : weightsMap.end();
  if (weights == weightsMap.end() || allModel_.empty()) {
    printInfo("DealCardManager: no deal model for deal id %d", dealId.value_or(0));
    return nullptr;
  }
  const int sum = weightSumMap_[*dealId];
  // A deal id whose weights add up to nothing still gets the first model, while an unlisted id
  // gets none.
  if (sum <= 0) return allModel_.front();
  const int r = random().next(1, sum);
  int running = 0;
  for (std::size_t i = 0; i < weights->second.size(); ++i) {
    // With weights {10, 0, 30} the roll runs from 1 to 40: 1 to 10 picks model 0, 11 to 40 picks
    // model 2, and the model with weight 0 is passed over. The index relies on weights and models
    // having equal length, which callers of the setters must keep too.
    running += weights->second[i];
    if (running >= r) return allModel_[i];
  }
  return allModel_.front();
}

DealCardModelDataPtr DealCardManager::debugModelOverride(const char* key) {
  if constexpr (kIsRelease) return nullptr;
  const pf::Table& data = VKData();
  if (!data.contains(key) || !data[key].is_number()) return nullptr;
  const int id = data[key].get<int>();
  if (id <= 0) return nullptr;
  for (const auto& model : getAllModel()) {
    if (model->getId() == id) return model;
  }
  return nullptr;
}

std::vector<int> DealCardManager::getCardIdListWithModel(const DealCardModelData& model, CardIdMap* map) {
  // Declared outside the branch so that the pointer stays valid for the draw. Its lowered counts
  // are dropped on return, so successive calls without a map do not use up each other's tiles.
  CardIdMap fresh;
  if (!map) {
    fresh = getCardIdMap();
    map = &fresh;
  }
  return model.getCardIdList(*map, randomCardTypeTransform(), random());
}

CardTypeTransform DealCardManager::randomCardTypeTransform() { return {}; }

MjHandDataExPtr DealCardManager::newHandData(const CardDataArr&) const { return nullptr; }

DealCardManager::DealWinCard DealCardManager::getDealWinCard(CardIdMap& map, const std::vector<int>& cardIdList,
                                                             int reserveSize) {
  DealWinCard result{cardIdList, {}};
  const std::size_t size = cardIdList.size();
  // Only 13 or 14 tiles are analysed. Any other size, or a variant without hand analysis, keeps
  // the hand as it is and reserves nothing.
  MjHandDataExPtr hand =
      size == kHandCount || size == kHandCount + 1 ? newHandData(CardData::createArr(cardIdList)) : nullptr;
  if (!hand) {
    printInfo("DealCardManager: a deal-model hand of %zu tiles reserves no winning tiles", size);
    return result;
  }
  auto freeOf = [&](int id) {
    auto it = map.find(id);
    // Unlisted and negative counts both read as 0, because the result is later cast to an unsigned
    // size.
    return it == map.end() ? 0 : std::max(it->second, 0);
  };
  std::vector<int> winIds;
  if (size == kHandCount) {
    winIds = CardData::toIdList(hand->getEnableWinArr());
  } else {
    // The discard whose waits have the most live copies.
    int bestTotal = 0;
    std::optional<int> bestDiscard;
    for (const auto& [discard, waits] : hand->getTingDict()) {
      int total = 0;
      for (const auto& card : waits) total += freeOf(card->getId());
      // The strict comparison keeps the first of equal discards and rejects one whose waits have
      // no free copy.
      if (total > bestTotal) {
        bestTotal = total;
        bestDiscard = discard;
        winIds = CardData::toIdList(waits);
      }
    }
    // With no useful discard the hand keeps all its tiles and the reserve stays empty.
    if (!bestDiscard) return result;
    removeOne(result.dealCards, *bestDiscard);
    // The discard returns to the pool before the candidates are listed, so its copy counts if it
    // is itself a winning tile.
    ++map[*bestDiscard];
  }
  std::sort(winIds.begin(), winIds.end());
  // Each id may appear once only, or its free copies would be listed twice below.
  winIds.erase(std::unique(winIds.begin(), winIds.end()), winIds.end());
  std::vector<int> candidates;
  // Lists one entry per free copy: waits 3 and 6 with 2 and 3 copies give 3, 3, 6, 6, 6. A reserve
  // of 4 then drops one of these at random.
  for (int id : winIds) candidates.insert(candidates.end(), static_cast<std::size_t>(freeOf(id)), id);
  while (static_cast<int>(candidates.size()) > std::max(reserveSize, 0)) {
    candidates.erase(candidates.begin() + random().next(0, static_cast<int>(candidates.size()) - 1));
  }
  // The map is not lowered for the reserved copies; newDealCard takes them out of the wall.
  result.dealWinCards = std::move(candidates);
  return result;
}

DealCardManager::Deal DealCardManager::newDealCard(const std::vector<int>& cardIds, int playerCount, int bankerIndex,
                                                   std::optional<int> dealSeatIndex, std::optional<int> dealCount,
                                                   std::optional<int> dealId) {
  Deal deal;
  CardIdMap map;
  for (int id : cardIds) {
    deal.wall.insert(deal.wall.end(), 4, id);
    map[id] = 4;
  }
  deal.seats.resize(static_cast<std::size_t>(std::max(playerCount, 0)));
  // The banker position counts from 1: four players with banker 2 hold 13, 14, 13 and 13 tiles. A
  // position outside the seats leaves everyone at 13.
  for (int i = 0; i < playerCount; ++i) deal.seats[i].cardCount = i + 1 == bankerIndex ? kHandCount + 1 : kHandCount;

  // Positions count from 1; 0 means no pre-arranged seat.
  int dealSeat = dealSeatIndex.value_or(0);
  if constexpr (!kIsRelease) {
    if (debugDealCardsOpen()) {
      for (int i = 0; i < playerCount; ++i) {
        std::vector<int> hand = debugHand(i);
        for (int id : hand) removeOne(deal.wall, id);
        // One stored hand is enough to switch off the pre-arranged seat. A stored hand that is too
        // short is topped up from the wall below.
        if (!hand.empty()) dealSeat = 0;
        deal.seats[i].handList = std::move(hand);
      }
    }
  }

  if (dealSeat >= 1 && dealSeat <= playerCount) {
    SeatDeal& seat = deal.seats[static_cast<std::size_t>(dealSeat - 1)];
    const int modelCount = std::clamp(dealCount.value_or(seat.cardCount), 0, seat.cardCount);
    std::optional<ModelDraw> drawn = randomDealCardIdList(map, dealId);
    // Rolled after the model draw; swapping the two would change the deals that a given generator
    // sequence produces.
    const int reserveSize = random().next(kMinReserve, kMaxReserve);
    DealWinCard win = drawn ? getDealWinCard(map, drawn->cardIdList, reserveSize) : DealWinCard{};
    // Model and reserved tiles leave the wall before the random fill, so no seat can be dealt
    // these copies by chance.
    for (int id : win.dealCards) removeOne(deal.wall, id);
    for (int id : win.dealWinCards) removeOne(deal.wall, id);
    std::vector<int> hand = win.dealCards;
    // With a model count of 10, a 13-tile hand loses three random tiles here, and the random fill
    // brings it back up to the seat's count.
    if (modelCount < static_cast<int>(hand.size())) {
      while (static_cast<int>(hand.size()) > modelCount) {
        hand.erase(hand.begin() + random().next(0, static_cast<int>(hand.size()) - 1));
      }
    } else if (modelCount == kHandCount + 1 && !win.dealWinCards.empty()) {
      // The banker starts with a complete winning hand.
      hand.push_back(win.dealWinCards.front());
      // The tile now in the hand leaves the reserve, so it is not held twice.
      win.dealWinCards.erase(win.dealWinCards.begin());
    }
    seat.handList = std::move(hand);
    // Keeps the model hand whole, even when only part of it was dealt.
    seat.dealCards = std::move(win.dealCards);
    seat.dealWinCards = std::move(win.dealWinCards);
  }

  for (SeatDeal& seat : deal.seats) {
    // The seat's existing tiles count towards its total, and an exhausted wall ends the fill with
    // a short hand.
    while (static_cast<int>(seat.handList.size()) < seat.cardCount && !deal.wall.empty()) {
      const auto at = deal.wall.begin() + random().next(0, static_cast<int>(deal.wall.size()) - 1);
      seat.handList.push_back(*at);
      deal.wall.erase(at);
    }
    // Index 13 is the 14th tile. It stays in handList as well, so the field marks it and does not
    // add a tile.
    if (seat.handList.size() > kHandCount) seat.draw = seat.handList[kHandCount];
  }
  return deal;
}

}  // namespace mj
