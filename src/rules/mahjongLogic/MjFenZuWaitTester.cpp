/*
 * Answers the win question by bookkeeping over patches instead of searching the whole hand again.
 * The constructor cuts the sorted ids into patches and totals those without a table entry and
 * those that must hold the pair. checkEnableWinWith copies the two totals, takes out the patches
 * the new tile touches and judges the merged patch in their place. Sizes and ids the patches do
 * not cover go to fullCheck.
 */
#include "rules/mahjongLogic/MjFenZuWaitTester.h"

#include <algorithm>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuPatch.h"

namespace mj {

MjFenZuWaitTester::MjFenZuWaitTester(std::vector<int> sortedIds) : ids_(std::move(sortedIds)) {
  patchOf_.fill(-1);
  if (!MjFenZuPatch::isWinSize(ids_.size() + 1)) return;  // every answer takes the full test
  std::size_t patchCount = 0;
  MjFenZuPatch::forEach(ids_.data(), ids_.size(), [&](const MjFenZuPatch& patch) {
    const int first = ids_[patch.begin];
    const bool valid = isValid(patch.length, patch.key);
    const bool pair = patch.length % 3 == 2;
    const auto index = static_cast<std::int8_t>(patchCount);
    patches_[patchCount++] = {first, patch.length, patch.key, valid, pair};
    for (std::size_t i = patch.begin; i < patch.begin + patch.length; ++i) {
      const int id = ids_[i];
      if (id >= 1 && id <= kMaxCardId) {
        patchOf_[static_cast<std::size_t>(id)] = index;
        ++counts_[static_cast<std::size_t>(id)];
      }
    }
    invalidPatches_ += valid ? 0 : 1;
    pairPatches_ += pair ? 1 : 0;
    return true;
  });
}

bool MjFenZuWaitTester::isValid(std::size_t length, std::uint32_t key) {
  return length % 3 != 1 && key != 0 && !MjFenZu::getTable().find(key).empty();
}

bool MjFenZuWaitTester::fullCheck(int id) const {
  std::vector<int> ids = ids_;
  // upper_bound keeps the ids ascending, which the check expects.
  ids.insert(std::upper_bound(ids.begin(), ids.end(), id), id);
  return MjFenZu::checkEnableWinWithSortedCardIds(ids.data(), ids.size());
}

bool MjFenZuWaitTester::checkEnableWinWith(int id) const {
  if (id < 1 || id > kMaxCardId || !MjFenZuPatch::isWinSize(ids_.size() + 1)) return fullCheck(id);
  // Ids outside the tile table stay out of the patch index: such a hand takes the full test.
  if (ids_.front() < 1 || ids_.back() > kMaxCardId) return fullCheck(id);
  const auto patchAt = [this](int at) -> const PatchInfo* {
    if (at < 1 || at > kMaxCardId) return nullptr;
    const std::int8_t index = patchOf_[static_cast<std::size_t>(at)];
    return index < 0 ? nullptr : &patches_[static_cast<std::size_t>(index)];
  };
  // The patch the new tile ends up in, made of the patches it falls into or touches.
  const PatchInfo* inside = patchAt(id);
  const PatchInfo* left =
      inside ? nullptr : (MjFenZuPatch::joins(id - 1, id) ? patchAt(id - 1) : nullptr);
  const PatchInfo* right =
      inside ? nullptr : (MjFenZuPatch::joins(id, id + 1) ? patchAt(id + 1) : nullptr);
  int invalid = invalidPatches_;
  int pairs = pairPatches_;
  std::uint32_t key = 0;
  std::size_t length = 1;
  int first = id;
  for (const PatchInfo* touched : {inside, left, right}) {
    if (!touched) continue;
    invalid -= touched->valid ? 0 : 1;
    pairs -= touched->pair ? 1 : 0;
  }
  // A patch the tile does not touch stays as it is, so one without a table entry already rules out
  // the win.
  if (invalid != 0) return false;
  if (inside) {
    const bool tooMany =
        inside->key == 0 || std::count(ids_.begin(), ids_.end(), id) >= MjFenZuPatch::kMaxSameTiles;
    first = inside->first;
    length = inside->length + 1;
    key = tooMany ? 0 : inside->key + MjFenZuTable::keyOfNumber(id - first + 1);
  } else {
    if (left) {
      first = left->first;
      length += left->length;
      key = left->key;
    }
    key += MjFenZuTable::keyOfNumber(id - first + 1);
    if (right) {
      length += right->length;
      // Each number takes three key bits, so the right patch moves up by its distance from the new
      // start: 2 3, new 4, then 5 6 shifts by 3 * (5 - 2) = 9 bits.
      key += right->key << (3 * (right->first - first));
    }
    // A neighbour without a key leaves the sum describing only part of the tiles, so the merged
    // key is dropped too.
    if ((left && left->key == 0) || (right && right->key == 0)) key = 0;
  }
  pairs += length % 3 == 2 ? 1 : 0;
  return pairs == 1 && isValid(length, key);
}

}  // namespace mj
