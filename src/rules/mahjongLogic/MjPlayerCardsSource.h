#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace mj {

class CardData;
class PairData;

// What the scoring reads of one seat's hand state (the round's hand-state record implements it).
class MjPlayerCardsSource {
 public:
  virtual ~MjPlayerCardsSource() = default;
  // The concealed tiles, the drawn tile included; none when the seat has no hand yet.
  virtual std::optional<std::vector<std::shared_ptr<CardData>>> getHandCardDataArr() const = 0;
  // The tile just drawn, or none.
  virtual std::shared_ptr<CardData> getDrawCardData() const = 0;
  // The melds as the seat holds them.
  virtual std::vector<std::shared_ptr<PairData>> getPairDataArr() const = 0;
  // How many tiles the seat has discarded, and how many it has already won with in this round.
  virtual std::size_t getOutDataCount() const = 0;
  virtual std::size_t getDidWinCardDataCount() const = 0;
  // Whether the seat declared a ready hand.
  virtual bool getTing() const = 0;
  // The suit the seat must be rid of before it can win (a suit type), or none.
  virtual std::optional<int> getLack() const { return std::nullopt; }
};

}  // namespace mj
