/*
 * Parses table lines strictly and stores them for lookup by integer key. A lookup goes from a hash
 * slot to an entry, and from there to a contiguous range of decompositions. addLine() checks a
 * whole line before it registers the entry, so a refused line leaves the table as it was.
 */
#include "rules/mahjongLogic/MjFenZuTable.h"

namespace mj {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decodes one decomposition strictly; answers false for anything that is not a list of groups.
bool decode(std::string_view piece, MjFenZuTable::Decomposition& out, std::array<int, 9>& counts) {
  // Two digits per group and at most five groups; the limit also keeps the writes inside the fixed
  // array. "1133" is pair 1 and run 2-3-4.
  if (piece.empty() || piece.size() % 2 != 0 || piece.size() / 2 > out.groups.size()) return false;
  out.size = 0;
  counts.fill(0);
  for (std::size_t i = 0; i < piece.size(); i += 2) {
    if (!isDigit(piece[i]) || !isDigit(piece[i + 1])) return false;
    const int kind = piece[i] - '0';
    const int num = piece[i + 1] - '0';
    switch (kind) {
      case MjFenZuTable::kPair:
      case MjFenZuTable::kTriplet:
        if (num < 1 || num > 9) return false;
        counts[num - 1] += kind == MjFenZuTable::kPair ? 2 : 3;
        break;
      case MjFenZuTable::kRun:
        // A middle from 2 to 8 keeps both neighbours within 1 to 9, and so within counts.
        if (num < 2 || num > 8) return false;
        for (int n = num - 1; n <= num + 1; ++n) ++counts[n - 1];
        break;
      default:
        return false;
    }
    out.groups[out.size++] = {static_cast<MjFenZuTable::GroupKind>(kind),
                              static_cast<std::uint8_t>(num)};
  }
  return true;
}

// A pattern starts at 1, skips no number and uses each at most four times.
bool isPattern(const std::array<int, 9>& counts) {
  bool ended = false;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] > 4) return false;
    if (counts[i] == 0) {
      if (i == 0) return false;
      ended = true;
    } else if (ended) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::uint32_t MjFenZuTable::countKey(const std::array<int, 9>& counts) {
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Counts of at most 4 fit three bits. Counts 2, 1, 1, 1 give 2 + 8 + 64 + 512 = 586, the same
    // as summing keyOfNumber() over 1, 1, 2, 3, 4.
    key |= static_cast<std::uint32_t>(counts[i] & 7) << (3 * i);
  }
  return key;
}

std::size_t MjFenZuTable::slotOf(std::uint32_t key) {
  // The product wraps at 32 bits and its top 13 bits give a slot from 0 to 8191.
  return (key * 2654435761u) >> (32 - 13);  // 13 bits: kSlots
}

std::string MjFenZuTable::addLine(std::string_view line) {
  const std::uint32_t first = static_cast<std::uint32_t>(decompositions_.size());
  std::uint32_t key = 0;
  std::size_t start = 0;
  // The bound includes the end, so an empty line or a trailing ";" yields an empty piece and is
  // refused.
  while (start <= line.size()) {
    std::size_t end = line.find(';', start);
    if (end == std::string_view::npos) end = line.size();
    Decomposition decomposition{};
    std::array<int, 9> counts{};
    if (!decode(line.substr(start, end - start), decomposition, counts) || !isPattern(counts)) {
      decompositions_.resize(first);
      return "bad decomposition \"" + std::string(line.substr(start, end - start)) + "\"";
    }
    const std::uint32_t pieceKey = countKey(counts);
    if (start == 0) {
      key = pieceKey;
    } else if (pieceKey != key) {
      decompositions_.resize(first);
      return "decompositions of different tiles in one line";
    }
    decompositions_.push_back(decomposition);
    start = end + 1;
  }
  // The pieces just appended are not found here, as no entry points to them yet.
  if (!find(key).empty()) {
    decompositions_.resize(first);
    return "pattern listed twice";
  }
  std::size_t slot = slotOf(key);
  while (slots_[slot] >= 0) slot = (slot + 1) & (kSlots - 1);
  // The entry's index is taken before the push that creates it.
  slots_[slot] = static_cast<std::int32_t>(entries_.size());
  entries_.push_back({key, first, static_cast<std::uint32_t>(decompositions_.size() - first)});
  return "";
}

// Counting is enough to compare, since addLine() refuses a pattern that is already present.
std::string MjFenZuTable::checkComplete() const {
  if (entries_.size() != kLineCount) {
    return "table holds " + std::to_string(entries_.size()) + " patterns instead of " +
           std::to_string(kLineCount);
  }
  return "";
}

MjFenZuTable::MjFenZuTable() : slots_(kSlots, -1) {}

// Probing ends at the key or at an empty slot, so the slots must never fill up. Key 0 finds
// nothing, because a pattern has at least one tile of number 1. The span points into
// decompositions_, so a later addLine() may invalidate it.
std::span<const MjFenZuTable::Decomposition> MjFenZuTable::find(std::uint32_t key) const {
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (kSlots - 1)) {
    const std::int32_t index = slots_[slot];
    if (index < 0) return {};
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    if (entry.key == key) return {decompositions_.data() + entry.first, entry.count};
  }
}

}  // namespace mj
