#pragma once
#include <cstddef>

namespace mj {

class MjActionSource;
class MjPlayerCardsSource;

// What a winning-hand record reads of the round model (the round model implements it). Pointers
// handed out stay valid while the round lives; a missing seat or action is a null pointer.
class MjRoundSource {
 public:
  virtual ~MjRoundSource() = default;
  virtual const MjPlayerCardsSource* getPlayerCardsDataWithUid(int uid) const = 0;
  virtual const MjActionSource* getLastActionData() const = 0;
  // The number of unseen tiles (four of each tile minus every tile held, melded or discarded).
  virtual std::size_t getRemainCount() const = 0;
  // The banker's uid.
  virtual int getBid() const = 0;
  // Whether any seat holds a meld.
  virtual bool hasAnyOneShang() const = 0;
  // Whether the seat declared ready with its first discard and no seat before it in the first
  // go-around had its first discard claimed.
  virtual bool isTianTingWithUid(int uid) const = 0;
};

}  // namespace mj
