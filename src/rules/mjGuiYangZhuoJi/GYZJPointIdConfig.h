#pragma once

namespace mj {

// Pattern ids of the Guiyang game: the manner of winning (2001-2004) and the hand patterns
// (2005-2012). The chicken, kong, drawn-hand and combined-win rows of the point table have ids of
// their own that only the settlement uses.
inline constexpr int GYZJ_TIAN_TING_HU_PAI = 2001;
inline constexpr int GYZJ_SELF_DRAW = 2002;
inline constexpr int GYZJ_QIANG_GANG_WIN = 2003;
inline constexpr int GYZJ_DISCARD_GANG_WIN = 2004;
inline constexpr int GYZJ_ALL_CHOWS = 2005;
inline constexpr int GYZJ_FULL_FLUSH = 2006;
inline constexpr int GYZJ_ALL_KES = 2007;
inline constexpr int GYZJ_FULL_FLUSH_KES = 2008;
inline constexpr int GYZJ_SEVEN_PAIRS = 2009;
inline constexpr int GYZJ_FULL_FLUSH_SEVEN_PAIRS = 2010;
inline constexpr int GYZJ_DRAGON_SEVEN_PAIRS = 2011;
inline constexpr int GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS = 2012;

}  // namespace mj
