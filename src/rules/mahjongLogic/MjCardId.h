#pragma once

// Suit types and tile ids. A suited tile's id is 9 * (type - 1) + number; 0 or less is no tile.
namespace mj {

inline constexpr int kWanType = 1;   // characters
inline constexpr int kSuoType = 2;   // bamboo
inline constexpr int kTongType = 3;  // dots
inline constexpr int kZiType = 4;    // winds and dragons
inline constexpr int kHuaType = 5;   // flowers and seasons

inline constexpr int WAN_1 = 1;
inline constexpr int WAN_2 = 2;
inline constexpr int WAN_3 = 3;
inline constexpr int WAN_4 = 4;
inline constexpr int WAN_5 = 5;
inline constexpr int WAN_6 = 6;
inline constexpr int WAN_7 = 7;
inline constexpr int WAN_8 = 8;
inline constexpr int WAN_9 = 9;
inline constexpr int SUO_1 = 10;
inline constexpr int SUO_2 = 11;
inline constexpr int SUO_3 = 12;
inline constexpr int SUO_4 = 13;
inline constexpr int SUO_5 = 14;
inline constexpr int SUO_6 = 15;
inline constexpr int SUO_7 = 16;
inline constexpr int SUO_8 = 17;
inline constexpr int SUO_9 = 18;
inline constexpr int TONG_1 = 19;
inline constexpr int TONG_2 = 20;
inline constexpr int TONG_3 = 21;
inline constexpr int TONG_4 = 22;
inline constexpr int TONG_5 = 23;
inline constexpr int TONG_6 = 24;
inline constexpr int TONG_7 = 25;
inline constexpr int TONG_8 = 26;
inline constexpr int TONG_9 = 27;
inline constexpr int ZI_DONG = 28;
inline constexpr int ZI_NAN = 29;
inline constexpr int ZI_XI = 30;
inline constexpr int ZI_BEI = 31;
inline constexpr int ZI_ZHONG = 32;
inline constexpr int ZI_FA = 33;
inline constexpr int ZI_BAI = 34;
inline constexpr int HUA_CHUN = 35;
inline constexpr int HUA_XIA = 36;
inline constexpr int HUA_QIU = 37;
inline constexpr int HUA_DONG = 38;
inline constexpr int HUA_MEI = 39;
inline constexpr int HUA_LAN = 40;
inline constexpr int HUA_ZHU = 41;
inline constexpr int HUA_JU = 42;

// The highest id that has a row in the tile table.
inline constexpr int kMaxCardId = HUA_JU;

}  // namespace mj
