#pragma once

namespace mj {

// Where a ranked-match round stands by the clock, and how it ended for the player.
inline constexpr int RankmatchRoundNotStart = 0;
inline constexpr int RankmatchRoundMatching = 1;
inline constexpr int RankmatchRoundEndNotRank = 2;
inline constexpr int RankmatchRoundEndRankNotAward = 3;
inline constexpr int RankmatchRoundEndRankAward = 4;

}  // namespace mj
