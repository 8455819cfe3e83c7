#pragma once

// Gift-package kinds (PackageIdConfig): which offer a goods record was shown in; 0 is none.
namespace mj::PackageIdConfig {

inline constexpr int kKuangHuan = 1;          // carnival
inline constexpr int kXianLiang = 2;          // limited
inline constexpr int kJuBaoPen = 3;           // treasure bowl
inline constexpr int kXingYunFuDai = 4;       // lucky bag
inline constexpr int kHuiGui = 5;             // returning player
inline constexpr int kChongZhi = 6;           // recharge; no client code offers it
inline constexpr int kZhuanYun = 7;           // luck change
inline constexpr int kXingYunLiBao = 8;       // lucky wheel
inline constexpr int kWuTianLiBao = 9;        // five days
inline constexpr int kPoChan = 10;            // bankruptcy package
inline constexpr int kJiangChang = 11;        // down-room package
inline constexpr int kShouChong = 12;         // first charge; no client code offers it
inline constexpr int kPoChanKuaiChong = 13;   // bankruptcy quick charge
inline constexpr int kNewbieSign = 14;        // newbie sign-in
inline constexpr int kHongFuBaoXiang = 15;    // treasure chest
inline constexpr int kPinShouQiHongBao = 16;  // seven-day red-envelope sign-in

}  // namespace mj::PackageIdConfig
