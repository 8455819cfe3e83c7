#pragma once

// How often the notice board's notice is shown.
namespace mj::NoticeModel {

inline constexpr int kEveryLaunch = 1;  // once in every run of the application
inline constexpr int kEveryDay = 2;     // once a day, and again for a notice of another id
inline constexpr int kEveryId = 3;      // once for each notice id

}  // namespace mj::NoticeModel
