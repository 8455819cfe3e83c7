#pragma once

namespace mj {

// The friends window's generated atlas (tab faces, row highlight, badges) and the shared atlases
// its rows draw from.
inline constexpr const char* kFriendAtlas = "res/texture/friend.plist";
inline constexpr const char* kFriendButtonAtlas = "res/texture/button.plist";
inline constexpr const char* kFriendPublicAtlas = "res/texture/public.plist";

}  // namespace mj
