#pragma once
#include <optional>

namespace mj {

// The private rooms' constant tables. Each enumeration is scoped: several share member names
// (kWait, kPlay, kFree) with different numbers. The numbers of PrivateRoomStatus and
// CardFriendStatusConfig travel on the wire.

// What a card friend is doing now.
enum class CardFriendStatusConfig { kFree = 0, kPlay = 1, kWatch = 2, kOffline = 3 };

// Buttons of the private hall's list cells.
enum class PrivateCellButtonConfig { kShare = 0, kEnter = 1, kInvite = 2, kCheck = 3 };

// Tabs of the room settings dialog.
enum class PrivateSettingTabCellConfig { kGameInfo = 1, kGameProcess = 2, kVerify = 3 };

// The state of a room as the server reports it. kReentering is the client's own: a re-entry of
// the room is under way and the server's state is not known again yet; the server never sends it.
enum class PrivateRoomStatus {
  kReentering = -1,
  kFirstTime = 0,
  kWait = 1,
  kSetting = 2,
  kComfirm = 3,
  kPlay = 4,
  kPause = 5,
  kRoundOver = 6,
  kRoundOverPause = 7,
};

// The line shown on the desk in each state.
enum class DeskTipText {
  kEmpty = 0,
  kWait = 1,
  kHostSetting = 2,
  kFriendComfirm = 3,
  kHostWaitComfirm = 4,
  kWatchPause = 5,
  kWatchFriendComfirm = 6,
};

const char* getCardFriendStatusLabel(CardFriendStatusConfig status);
const char* getPrivateCellButtonImage(PrivateCellButtonConfig button);
const char* getPrivateSettingTabTitle(PrivateSettingTabCellConfig tab);
const char* getDeskTipText(DeskTipText tip);

// A status number from the wire; none for a number the server does not send (-1 included).
std::optional<PrivateRoomStatus> privateRoomStatusFromWire(int value);
// A paused room: kPause or kRoundOverPause.
bool isPausedRoomStatus(PrivateRoomStatus status);

}  // namespace mj
