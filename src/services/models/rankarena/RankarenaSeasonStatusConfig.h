#pragma once

namespace mj {

// Where an arena season stands by the clock, and how it ended for the player.
inline constexpr int RankarenaSeasonNotStart = 0;
inline constexpr int RankarenaSeasonMatching = 1;
inline constexpr int RankarenaSeasonEndNotRank = 2;
inline constexpr int RankarenaSeasonEndRankNotAward = 3;
inline constexpr int RankarenaSeasonEndRankAward = 4;

}  // namespace mj
