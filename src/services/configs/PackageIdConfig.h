#pragma once

// Gift-package kinds (PackageIdConfig): which offer a goods record was shown in.
namespace mj::PackageIdConfig {

inline constexpr int kKuangHuan = 1;         // carnival
inline constexpr int kXianLiang = 2;         // limited
inline constexpr int kXingYunFuDai = 4;      // lucky bag
inline constexpr int kHuiGui = 5;            // returning player
inline constexpr int kZhuanYun = 7;          // luck change
inline constexpr int kXingYunLiBao = 8;      // lucky wheel
inline constexpr int kWuTianLiBao = 9;       // five days
inline constexpr int kPoChan = 10;           // bankruptcy package
inline constexpr int kPoChanKuaiChong = 13;  // bankruptcy quick charge
inline constexpr int kHongFuBaoXiang = 15;   // treasure chest

}  // namespace mj::PackageIdConfig
