#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/mahjongLogic/CardConfig.h"
#include "rules/mahjongLogic/MjLazyFlags.h"

namespace mj {

class CardData;
using CardDataPtr = std::shared_ptr<CardData>;
using CardDataArr = std::vector<CardDataPtr>;

// One physical tile in a hand, a discard or a meld. Tiles with the same id are equal for every
// rule: all matching is by id, never by object. Only the discard status changes after construction.
class CardData {
 public:
  // A new tile of that id, or nullptr when the id is not positive.
  static CardDataPtr create(int id);
  // One tile per positive id, in order; ids that are not positive are skipped.
  static CardDataArr createArr(const std::vector<int>& ids);
  // The ids of the tiles, in order (the plain form of a list of tiles).
  static std::vector<int> toIdList(const CardDataArr& arr);

  // Filled from the table row of the id; an id without a row leaves type, number and texts empty.
  explicit CardData(int id);

  // The table row of the id, kept by the tile after the first call.
  const CardConfigRow* getConfigWithId(int id);

  int toTable() const { return id_; }
  std::string tostring() const { return name_; }

  int getId() const { return id_; }
  int getType() const { return type_; }
  int getNum() const { return num_; }
  const std::string& getName() const { return name_; }
  const std::string& getIcon() const { return icon_; }
  int getDiscardStatus() const { return discardStatus_; }
  void setType(int type) { type_ = type; }
  void setNum(int num) { num_ = num; }
  void setName(std::string name) { name_ = std::move(name); }
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  void setDiscardStatus(int status) { discardStatus_ = status; }

  // Predicates, each computed on its first call and kept.
  bool isOrdinalCard() const;
  bool isHonorCard() const;
  bool isWindCard() const;
  bool isDragonCard() const;
  bool isTerminalCard() const;
  bool isGreen() const;

  // Removes from the list the first tile with this tile's id; gives it and its position counted
  // from 1, or nullptr and 0 when there is none.
  std::pair<CardDataPtr, int> removeFromArr(CardDataArr& arr) const;

  // Removes from the list one tile per tile to remove, matched by id, all or nothing: gives the
  // removed tiles of the list in the order asked, or an empty list with the list unchanged.
  static CardDataArr removeCardDataArrFromArr(CardDataArr& arr, const CardDataArr& toRemove);

 private:
  enum Predicate : unsigned { kOrdinal, kHonor, kWind, kDragon, kTerminal, kGreen };
  bool computeOrdinal() const;
  bool computeHonor() const;
  bool computeWind() const;
  bool computeDragon() const;
  bool computeTerminal() const;
  bool computeGreen() const;

  int id_ = 0;
  int type_ = 0;
  int num_ = 0;
  std::string name_;
  std::string icon_;
  int discardStatus_ = 0;
  const CardConfigRow* config_ = nullptr;
  MjLazyFlags answers_;
};

}  // namespace mj
