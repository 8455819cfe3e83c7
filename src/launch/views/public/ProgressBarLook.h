#pragma once
#include <string>

#include "services/utils/Mediator.h"

namespace mj::launch {

// The frames a progress bar shows for one status: the bar (the dialog's or the top bar's), the
// background, the top bar's glow and the status icon (none when empty).
struct ProgressImages {
  std::string bar, topBar, background, glow, icon;
};

// What the hot update's and the whole-app update's bars have in common: their images, the bobbing
// download icon, and the top bar's pulsing glow and resting opacity. Layout stand-ins without art
// (plain panels) take the green or red of the frame instead.
class ProgressBarLook {
 public:
  static constexpr float kBobSeconds = 0.3f;
  static constexpr float kIconY = 29, kIconUpY = 34;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kRestDelay = 2.0f;
  static constexpr std::uint8_t kRestOpacity = 150;

  static void showImages(const Mediator& bar, const ProgressImages& images, bool top);
  // Bobs the icon between y 34 and 29 with the bottom mark shown, or rests it at 29 without.
  static void setBobbing(const Mediator& bar, bool bobbing);
  // On: the glow shows (its pulse starts once per bar) and the bar is fully opaque. Off: the glow
  // hides and a fully opaque bar rests at opacity 150 two seconds later.
  static void setGlowing(const Mediator& bar, const std::string& glow, bool glowing, bool& pulseStarted);
};

}  // namespace mj::launch
