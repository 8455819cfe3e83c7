#pragma once
#include <memory>

namespace mj {

class CardData;

// What the scoring reads of one action of the round (the round's action record implements it).
class MjActionSource {
 public:
  virtual ~MjActionSource() = default;
  // The action's first tile, or none.
  virtual std::shared_ptr<CardData> getFirstCard() const = 0;
  // Its kind, an MjAction value.
  virtual int getAction() const = 0;
  // The acting seat.
  virtual int getUid() const = 0;
};

}  // namespace mj
