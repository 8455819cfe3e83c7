#pragma once
#include <string>

namespace mj {

// The link that invites a friend to the player's own room: the share and download page with the
// build's channel and the own room number. Both are read anew at each call, so a link made after
// the own-room answer carries the new number.
std::string privateShareLink();

}  // namespace mj
