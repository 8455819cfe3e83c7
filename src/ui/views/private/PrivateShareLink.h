#pragma once
#include <optional>
#include <string>

namespace mj {

// The link that invites a friend to the player's own room: the share and download page with the
// build's channel and the own room number. Both are read anew at each call, so a link made after
// the own-room answer carries the new number.
std::string privateShareLink();

// Shares the own room by WeChat (else QQ) through the native bridge: the link, a title with the room
// number and a description with the own nickname. Gives the toast for an app that is installed but
// refused the link; without the app the bridge announces the result itself.
std::optional<std::string> sharePrivateRoom(bool weChat);

}  // namespace mj
