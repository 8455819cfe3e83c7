#pragma once
#include <string>

namespace mj {

// The hand view, meld row and discard view of each table side under their view names:
// "game.seat." + the side's folder + "." + the class, as "game.seat.bottom.BottomHandCardsNode".
class SeatSideViews {
 public:
  static void registerViews();
  // The view name of a side's class; `side` is the folder ("bottom", "left", "right", "top").
  static std::string viewName(const std::string& side, const std::string& className);
  static std::string handViewName(int direction);
  static std::string pairViewName(int direction);
  static std::string outViewName(int direction);
};

}  // namespace mj
