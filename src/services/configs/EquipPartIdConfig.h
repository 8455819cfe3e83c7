#pragma once

namespace mj {

// The equipment parts a player's items are installed in.
inline constexpr int kHandPartId = 1;     // hand skin
inline constexpr int kJiezhiPartId = 2;   // ring
inline constexpr int kWenshenPartId = 3;  // tattoo
inline constexpr int kDeskPartId = 4;
inline constexpr int kCardPartId = 5;     // card back
inline constexpr int kMiji1PartId = 6;
inline constexpr int kMiji2PartId = 7;

}  // namespace mj
