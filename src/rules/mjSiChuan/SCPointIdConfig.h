#pragma once

namespace mj {

// The Sichuan pattern ids: 1001-1017 the main patterns (a win scores exactly one), 1101-1105 the
// manner of winning and the gens.
inline constexpr int SC_TIAN_HU = 1001;
inline constexpr int SC_DI_HU = 1002;
inline constexpr int SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS = 1003;
inline constexpr int SC_18_CARD = 1004;
inline constexpr int SC_DRAGON_SEVEN_PAIRS = 1005;
inline constexpr int SC_FULL_FLUSH_SEVEN_PAIRS = 1006;
inline constexpr int SC_ALL_TERMINALS = 1007;
inline constexpr int SC_258_JINGOUGOU = 1008;
inline constexpr int SC_FULL_FLUSH_JINGOUGOU = 1009;
inline constexpr int SC_FULL_FLUSH_KES = 1010;
inline constexpr int SC_258_KES = 1011;
inline constexpr int SC_FULL_FLUSH = 1012;
inline constexpr int SC_OUTSIDE_HAND = 1013;
inline constexpr int SC_SEVEN_PAIRS = 1014;
inline constexpr int SC_JINGOUGOU = 1015;
inline constexpr int SC_ALL_KES = 1016;
inline constexpr int SC_ALL_CHOWS = 1017;
inline constexpr int SC_SELF_DRAW = 1101;
inline constexpr int SC_GANG_WIN = 1102;
inline constexpr int SC_DISCARD_GANG_WIN = 1103;
inline constexpr int SC_QIANG_GANG_WIN = 1104;
inline constexpr int SC_GEN = 1105;

// Ids from here up name the manner of winning (and the gens), not the shape of the hand.
inline constexpr int SC_MANNER_ID_FLOOR = 1100;

}  // namespace mj
