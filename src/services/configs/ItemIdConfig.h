#pragma once

// Item ids of the currencies and packs, and where items come from.
namespace mj {

namespace ItemId {
inline constexpr int kGold = 101;
inline constexpr int kDiamond = 201;
inline constexpr int kVip = 301;
inline constexpr int kHongBao = 401;  // red-envelope money
inline constexpr int kBean = 901;
inline constexpr int kExp = 1001;
inline constexpr int kArenaPoint = 1101;
inline constexpr int kHeart = 1301;
inline constexpr int kNewPlayerPackage = 7001;
inline constexpr int kTowLevelPackage = 7101;
inline constexpr int kOneHundredLevelPackage = 7113;
}  // namespace ItemId

namespace SourceId {
inline constexpr int kRmb = 2;
inline constexpr int kAchievement = 3;
inline constexpr int kTask = 4;
inline constexpr int kTreasure = 5;
inline constexpr int kSaleItem = 6;
inline constexpr int kRelief = 7;
inline constexpr int kGame = 8;
inline constexpr int kSign = 9;
inline constexpr int kMerge = 10;
}  // namespace SourceId

// Gold for one diamond.
inline constexpr int Diamond2GoldPrice = 100;

}  // namespace mj
