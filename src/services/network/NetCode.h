#pragma once

namespace mj {

// The server's result codes, by feature. OK is the only success; 0 means that no answer arrived
// (the HTTP channel's failure). The other numbers are those of the game server's code table.
namespace NetCode {

inline constexpr int OK = 200;
inline constexpr int NO_ANSWER = 0;

namespace SEAT {
inline constexpr int ACTION_FAILURE = 1001;
inline constexpr int ALREADY_ENTER = 1002;
inline constexpr int DRAW_CARD_FLOW = 1003;
inline constexpr int GOLD_MISMATCHING = 1004;
inline constexpr int LACK_OF_GOLD = 1005;
inline constexpr int LEVAE_FAILURE = 1006;
inline constexpr int NOT_ENTER = 1007;
inline constexpr int POP_CARD_NOT_EXIST = 1008;
inline constexpr int SEAT_NOT_START = 1009;
inline constexpr int SEAT_NUMBER_ERROR = 1010;
inline constexpr int SEAT_START = 1011;
inline constexpr int TOO_MUCH_GOLD = 1012;
inline constexpr int TREASURE_UNFINISHED = 1013;
}  // namespace SEAT

namespace USR {
inline constexpr int ALREADY_GET_SHARED_AWARD = 2001;
inline constexpr int ALREADY_REGISTER = 2002;
inline constexpr int EXCHANGE_ALRAEDY_EXCHANGE = 2003;
inline constexpr int EXCHANGE_CODE_TIMEOUT = 2004;
inline constexpr int EXCHANGE_CODE_USED = 2005;
inline constexpr int FORCE_OUT = 2006;
inline constexpr int FRIEND_APPLY_LIMIT = 2007;
inline constexpr int FRIEND_CMT_LIMIT = 2008;
inline constexpr int HAS_GET_OPPO_MOVE_AWARD = 2009;
inline constexpr int LOGIN_PASSWORD_ERROR = 2010;
inline constexpr int MY_FRIEND_CMT_LIMIT = 2011;
inline constexpr int QUESTION_ALREAY_SUBMIT = 2012;
inline constexpr int RELIEF_USE_UP = 2013;
}  // namespace USR

namespace PRIVATE {
inline constexpr int DEL_CARD_FRIEND_PLAYING = 3001;
inline constexpr int GOLD_MISMATCHING = 3002;
inline constexpr int LACK_HEART = 3003;
inline constexpr int NOT_CARD_FRIEND = 3004;
inline constexpr int NOT_ENTER = 3005;
inline constexpr int NOT_RID = 3006;
inline constexpr int OWE_GOLD = 3007;
inline constexpr int ROOM_STATUS_ERROR = 3008;
}  // namespace PRIVATE

namespace SHOP {
inline constexpr int ALREADY_GET_ORDER = 4001;
inline constexpr int NO_FOUND_ORDER = 4002;
}  // namespace SHOP

namespace ARENA {
inline constexpr int FULL_PLAYER = 5001;
inline constexpr int TEAM_CNT_LIMIT = 5002;
inline constexpr int TEAM_NOT_EXISTS = 5003;
inline constexpr int TEAM_PLAYING = 5004;
}  // namespace ARENA

namespace ACTIVITY {
inline constexpr int NEWBIE_GIFT_ALREADY_GET_AWARD = 7001;
inline constexpr int NEWBIE_GIFT_OUT_DATE = 7002;
}  // namespace ACTIVITY

}  // namespace NetCode
}  // namespace mj
