#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

// The decomposition table: for every same-suit number pattern (numbers 1-9 from 1 without gaps,
// each at most four times) that can be cut into groups, its cuts in table order. Patterns are keyed
// by their counts, three bits per number, so a lookup is one hash probe on an integer.
class MjFenZuTable {
 public:
  // The number of lines of the complete table.
  static constexpr std::size_t kLineCount = 2272;

  enum GroupKind : std::uint8_t { kPair = 1, kTriplet = 2, kRun = 3 };
  struct Group {
    GroupKind kind;
    std::uint8_t num;  // the number of a pair or triplet, the middle number of a run
  };
  struct Decomposition {
    std::array<Group, 5> groups;
    std::uint8_t size;
  };

  // The key of a pattern from the count of each number; count index 0 is number 1.
  static std::uint32_t countKey(const std::array<int, 9>& counts);
  // The key of the pattern one more tile of the number (1-9) adds to.
  static constexpr std::uint32_t keyOfNumber(int num) {
    return std::uint32_t{1} << (3 * (num - 1));
  }

  MjFenZuTable();

  // Adds one line of the table text (decompositions separated by ";", groups as two digits).
  // Answers why the line is refused, or "" when it was added.
  std::string addLine(std::string_view line);
  // Answers why the table is incomplete, or "" when it holds every pattern.
  std::string checkComplete() const;

  std::size_t getLineCount() const { return entries_.size(); }
  // The decompositions of the pattern with that key, in table order; empty when there is none.
  std::span<const Decomposition> find(std::uint32_t key) const;

 private:
  struct Entry {
    std::uint32_t key;
    std::uint32_t first;
    std::uint32_t count;
  };
  static constexpr std::size_t kSlots = 8192;  // power of two, about a quarter full
  static std::size_t slotOf(std::uint32_t key);

  std::vector<Entry> entries_;
  std::vector<Decomposition> decompositions_;
  std::vector<std::int32_t> slots_;  // entry index per hash slot, -1 when empty
};

}  // namespace mj
