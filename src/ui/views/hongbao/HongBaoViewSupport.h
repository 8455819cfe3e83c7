#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "ui/uikit/ScreenContext.h"

namespace mj {

class AlertRootLayer;

// What the red-envelope views share: the running screen and its dialog stack, the player's
// guest flag and stored id, toasts, and amounts in yuan.
struct HongBaoViewSupport {
  static ScreenContextPtr screen();
  static AlertRootLayer* alerts();
  static bool isGuest();
  static std::optional<std::int64_t> storedUid();
  static void toast(const std::string& text);
  // Fen as yuan in the shortest form: 1230 → "12.3", 1000 → "10".
  static std::string yuanOf(long long fen);
  // The red-envelope money of an award table (the counts of its item-401 lines).
  static long long envelopeMoneyOf(const pf::Table& award);
};

}  // namespace mj
