#pragma once
#include <string_view>
#include <utility>
#include <vector>

// Toast numbers: the rows of the toast table. 24 to 30 are not assigned; the names without a place
// that shows them are kept so the numbers stay reserved.
#define MJ_TOAST_ID_ENTRIES(X) \
  X(kLoginSuccess, 1) \
  X(kInputFeedback, 2) \
  X(kInputFeedbackError, 3) \
  X(kFeedbackSuccess, 4) \
  X(kNetwordNotAvailable, 5) \
  X(kWillBeOpen, 6) \
  X(kCurrentIsNewVersion, 7) \
  X(kLevelNotEnough, 8) \
  X(kFragmentNotEnough, 9) \
  X(kInputNicknameError, 10) \
  X(kBeforeSettle, 11) \
  X(kWaitTimeout, 12) \
  X(kOrderDidSend, 13) \
  X(kNicknameTooLong, 14) \
  X(kSaveSuccess, 15) \
  X(kSaveFailed, 16) \
  X(kInstallSuccessInTable, 17) \
  X(kChatTooFast, 18) \
  X(kDidCloseChat, 19) \
  X(kGoldNotEnoughDownRoom, 20) \
  X(kBeanNotEnoughDownRoom, 21) \
  X(kCheckUpdateFail, 22) \
  X(kPayOperationFrequent, 23) \
  X(kDidInviteSucc, 31) \
  X(kDidPlayerStartArenaMatch, 32) \
  X(kDidPlayerStartGame, 33) \
  X(kNotSendEmptyMsg, 34) \
  X(kDidMyFriendLimit, 35) \
  X(kDidPlayerFriendLimit, 36) \
  X(kDidPlayerFriendApplyLimit, 37) \
  X(kSeatPlaying, 38)

// Reached as ToastId::kSeatPlaying, apart from the round status of the same name.
namespace mj::ToastId {

#define MJ_TOAST_ID_CONSTANT(name, number) inline constexpr int name = number;
#define MJ_TOAST_ID_ENTRY(name, number) {#name, number},
MJ_TOAST_ID_ENTRIES(MJ_TOAST_ID_CONSTANT)

// Every toast number with its name, in number order.
inline const std::vector<std::pair<std::string_view, int>> entries = {MJ_TOAST_ID_ENTRIES(MJ_TOAST_ID_ENTRY)};
#undef MJ_TOAST_ID_CONSTANT
#undef MJ_TOAST_ID_ENTRY

}  // namespace mj::ToastId
