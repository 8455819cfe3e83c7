/*
 * Supplies the event names that senders and listeners on the bus have to agree on. Since case does
 * not count there, two names that differ only in case would be one event, but every letter and
 * underscore still matters. The identifiers are not always spelled like their texts, so a search
 * for an event's users should cover both, and new code should use the constant rather than build
 * the text from it.
 */
#pragma once

// Bus event names. Names are compared without regard to case on the bus.
namespace mj {

// The leading k is part of the text in this name and the next two; "didChangeDay" would be another
// event.
inline constexpr const char* EVENT_CHANGE_DAY = "kDidChangeDay";
inline constexpr const char* EVENT_TABLE_OPENING = "kDidOpening";
inline constexpr const char* EVENT_ACTION_TIMEOUT = "kDidActionTimeout";
// Most of the response names from here on have a partner among the publish names below, such as
// "responseHost" and "onPublishHost". The two are separate events: a listener registered for one
// is not registered for the other.
inline constexpr const char* EVENT_RESPONSE_ACTION = "responseAction";
inline constexpr const char* EVENT_RESPONSE_HOST = "responseHost";
inline constexpr const char* EVENT_RESPONSE_NOHOST = "responseNohost";
inline constexpr const char* EVENT_RESPONSE_LACK = "responseLack";
inline constexpr const char* EVENT_RESPONSE_CONFIRM_LOSE = "responseConfirmLose";
inline constexpr const char* EVENT_RESPONSE_ENTER = "responseEnter";
// Change and restore have no publish partner in this list.
inline constexpr const char* EVENT_RESPONSE_CHANGE = "responseChange";
inline constexpr const char* EVENT_RESPONSE_RESTORE = "responseRestore";
inline constexpr const char* EVENT_RESPONSE_LEAVE = "responseLeave";
// A forced leave has its own name, so code that must react to each departure needs both this event
// and EVENT_RESPONSE_LEAVE.
inline constexpr const char* EVENT_RESPONSE_FORCELEAVE = "responseForceLeave";
inline constexpr const char* EVENT_RESPONSE_READY = "responseReady";
inline constexpr const char* EVENT_RESPONSE_SETTLE = "responseSettle";
inline constexpr const char* EVENT_RESPONSE_CHAT = "responseChat";
// One of three settlement names, beside "responseSettle" and "onPublishSettle"; none stands in for
// another.
inline constexpr const char* EVENT_ON_REAL_TIME_SETTLE = "onRealTimeSettle";
inline constexpr const char* EVENT_CHANGE_CHARGE_STATUS = "didChangeChargeStatus";
// Reads like a handler's name, but it is the event text itself.
inline constexpr const char* EVENT_ZHUO_JI = "handleZhuoJi";
// The nearest partner of "responseAction"; the text has the extra word Last.
inline constexpr const char* EVENT_PUBLISH_LAST_ACTION = "onPublishLastAction";
inline constexpr const char* EVENT_PUBLISH_START = "onPublishStart";
inline constexpr const char* EVENT_PUBLISH_HOST = "onPublishHost";
inline constexpr const char* EVENT_PUBLISH_NOHOST = "onPublishNohost";
inline constexpr const char* EVENT_PUBLISH_LACK = "onPublishLack";
inline constexpr const char* EVENT_PUBLISH_CONFIRM_LOSE = "onPublishConfirmLose";
inline constexpr const char* EVENT_PUBLISH_READY = "onPublishReady";
inline constexpr const char* EVENT_PUBLISH_SETTLE = "onPublishSettle";
// The text has the word Player, which the identifier lacks. "onPublishEnter", formed after the
// pattern of the neighbours, would not match it.
inline constexpr const char* EVENT_PUBLISH_ENTER = "onPublishPlayerEnter";
inline constexpr const char* EVENT_PUBLISH_LEAVE = "onPublishLeave";
inline constexpr const char* EVENT_PUBLISH_FORCELEAVE = "onPublishForceLeave";
inline constexpr const char* EVENT_PUBLISH_FLOW = "onPublishFlow";
inline constexpr const char* EVENT_PUBLISH_CHAT = "onPublishChat";
// Start and stop are two events without a shared on/off value in the name; the AI chat mode
// further down has a pair of its own.
inline constexpr const char* EVENT_START_GAMEAI = "onStartGameAi";
inline constexpr const char* EVENT_STOP_GAMEAI = "onStopGameAi";
// An event text, not to be confused with kSeatEnd in IdConfig.h, which is the round status 3.
inline constexpr const char* EVENT_SEAT_END = "didSeatEnd";
inline constexpr const char* EVENT_SEAT_ERROR = "didHandleSeatError";
// Private rooms have their own error name, so a listener for EVENT_SEAT_ERROR alone is not
// registered for this one.
inline constexpr const char* EVENT_PRIVATE_ERROR = "didHandlePrivateError";

// Application, connection and interface.
inline constexpr const char* EVENT_UI_DID_PUSH_ALERT = "didPushAlert";
inline constexpr const char* EVENT_UI_CLOSE_ALL_ALERT = "didCloseAllAlert";
inline constexpr const char* EVENT_DID_LEVEL_UP = "didLevelUp";
inline constexpr const char* EVENT_SOCKET_CLOSE = "didSocketClose";
// The identifier ends in FAIL and the text in Error; the HTTP event below uses Fail in both.
inline constexpr const char* EVENT_SOCKET_CONNECT_FAIL = "didSocketConnectError";
inline constexpr const char* EVENT_HTTP_REQUEST_FAIL = "didHttpRequestFail";
inline constexpr const char* EVENT_NETWORK_STATUS_CHANGE = "didChangeNetworkStatus";
// Identifier and text are spelled differently here. The bus sees only the text,
// "restoreSeatTimeout".
inline constexpr const char* EVENT_RETORE_SEAT_TIMEOUT = "restoreSeatTimeout";
// Separate from the seat timeout above: one name concerns reconnecting, the other restoring the
// seat.
inline constexpr const char* EVENT_RECONNECT_TIMEOUT = "reconnectTimeout";
inline constexpr const char* EVENT_UI_TICKOVER = "didUITickOver";
inline constexpr const char* EVENT_SHOW_TUTORIAL_TIPS = "didShowTutorialTips";
// Not the same switch as "onStartGameAi": chat mode and game AI are started and stopped under four
// different names.
inline constexpr const char* EVENT_START_AICHAT_MODE = "didStartAiChatMode";
inline constexpr const char* EVENT_STOP_AICHAT_MODE = "didStopAiChatMode";
inline constexpr const char* EVENT_ROBOT_CHAT = "didRobotChat";
inline constexpr const char* EVENT_CHANGE_CHAT_STATUS = "didChangeChatStatus";
inline constexpr const char* EVENT_PAUSE_TABLE_SEAT = "didPauseTableSeat";
inline constexpr const char* EVENT_PAUSE_ARENA_TICK = "didPauseArenaTick";
// Undoes EVENT_PAUSE_ARENA_TICK by name. EVENT_PAUSE_TABLE_SEAT is a different pause and is not
// covered by it.
inline constexpr const char* EVENT_RESUME_ARENA_TICK = "didResumeArenaTick";
inline constexpr const char* EVENT_UPDATE_CONFIG = "updateConfig";

// Private rooms.
inline constexpr const char* EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO = "responsePrivateSelfRoomInfo";
// The text leaves out the word Private, as do those for the game record, the payback and the room
// setting. The other four PRIVATE names in this group keep it.
inline constexpr const char* EVENT_RESPONSE_PRIVATE_APPLY_CARD_FRIEND = "responseApplyCardFriend";
inline constexpr const char* EVENT_RESPONSE_PRIVATE_GAME_RECORD = "responseGameRecord";
inline constexpr const char* EVENT_RESPONSE_PRIVATE_PAYBACK = "responsePayback";
inline constexpr const char* EVENT_RESPONSE_CARD_FRIEND_LIST = "responseCardFriendList";
inline constexpr const char* EVENT_RESPONSE_PRIVATE_SEARCH_ROOM = "responsePrivateSearchRoom";
inline constexpr const char* EVENT_RESPONSE_DEFAULT_SETTING_INFO = "responseDefaultSettingInfo";
// Three setting events sit in this group: the default setting, the game setting here and the room
// setting below. Their texts differ in more than case, so they stay apart.
inline constexpr const char* EVENT_RESPONSE_SETTING_GAME_INFO = "responseSettingGameInfo";
inline constexpr const char* EVENT_RESPONSE_DEL_CARD_FRIEND = "responseDelCardFriend";
inline constexpr const char* EVENT_RESPONSE_FINISH_TURN = "responseFinishTurn";
inline constexpr const char* EVENT_RESPONSE_RECORD_DETAIL = "responseRecordDetail";
// Distinct from the table's "responseReady"; the word Private is what separates the two.
inline constexpr const char* EVENT_RESPONSE_PRIVATE_READY = "responsePrivateReady";
inline constexpr const char* EVENT_RESPONSE_PRIVATE_SETTING_ROOM = "responseSettingRoom";
inline constexpr const char* EVENT_RESPONSE_HEART_INFO = "responseHeartInfo";
inline constexpr const char* EVENT_RESPONSE_MAKE_SILENCE = "responseMakeSilence";
inline constexpr const char* EVENT_RESPONSE_PRIVATE_SPEECH = "responsePrivateSpeech";
// Differs from "responseRecordDetail" by the word Game, and from "responseGameRecord" by the word
// Detail. Check which of the three is meant before registering.
inline constexpr const char* EVENT_RESPONSE_GAME_RECORD_DETAIL = "responseGameRecordDetail";

// Ranked matches, ranked arena and leaderboards.
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_PROFILE = "e_response_rankmatch_get_profile";
// From this group on the texts are in snake case with a leading "e_". Ignoring case does not
// bridge the two styles: "responseRankmatchSignUp" would not match this name.
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_SIGN_UP = "e_response_rankmatch_sign_up";
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG = "e_response_rankmatch_get_info_config";
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG = "e_response_rankmatch_get_model_list_config";
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG = "e_response_rankmatch_get_round_list_config";
// The rank configuration and the rank list below differ only in their last word.
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG = "e_response_rankmatch_get_rank_config";
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST = "e_response_rankmatch_get_rank_list";
inline constexpr const char* EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL = "e_response_rankmatch_get_player_detail";
// Has "on" where its neighbours have "response", and no "get" name shares its text.
inline constexpr const char* EVENT_ON_RANKMATCH_PROFILE_UPDATE = "e_on_rankmatch_profile_update";
inline constexpr const char* EVENT_RESPONSE_RANKARENA_INFO_CONFIG = "e_response_rankarena_info_config";
inline constexpr const char* EVENT_RESPONSE_RANKARENA_SEASON_INFO = "e_response_rankarena_season_info";
// The text contains "season", which the identifier leaves out; the player list below does the
// same.
inline constexpr const char* EVENT_RESPONSE_RANKARENA_AWARD_LIST = "e_response_rankarena_season_award_list";
inline constexpr const char* EVENT_RESPONSE_RANKARENA_PLAYER_LIST = "e_response_rankarena_season_player_list";
inline constexpr const char* EVENT_ON_RANKARENA_SEASON_SELF_RANK_CHANGE = "e_on_rankarena_season_self_rank_change";
// Easily taken for the rank match event: "rank_get_player_detail" here,
// "rankmatch_get_player_detail" above.
inline constexpr const char* EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL = "e_response_rank_get_player_detail";

// Gift packages and storage.
inline constexpr const char* EVENT_RESPONSE_KUANG_HUAN_PACKAGE_GET_INFO = "e_response_package_kuanghuan_get_info";
// The text puts "package" before the kind and the identifier puts it after. The pay result names
// further down have the kind first in both.
inline constexpr const char* EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER = "e_response_package_kuanghuan_trigger";
inline constexpr const char* EVENT_RESPONSE_XIAN_LIANG_PACKAGE_GET_INFO = "e_response_package_xianliang_get_info";
inline constexpr const char* EVENT_RESPONSE_XIAN_LIANG_PACKAGE_TRIGGER = "e_response_package_xianliang_trigger";
inline constexpr const char* EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN = "e_response_package_fudai_open";
// Opening again is an event of its own and not a repeat of the first open; the HONG_FU_BAO_XIANG
// names at the end follow the same scheme.
inline constexpr const char* EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN_AGAIN = "e_response_package_fudai_open_again";
inline constexpr const char* EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO = "e_response_package_xingyun_get_info";
inline constexpr const char* EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD = "e_response_package_xingyun_get_award";
inline constexpr const char* EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD = "e_response_package_xingyun_pop_award";
inline constexpr const char* EVENT_RESPONSE_GET_PACKAGE_CONDITIONS = "e_response_package_get_conditions";
inline constexpr const char* EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE = "e_on_package_zhuanyun_achieve";
inline constexpr const char* EVENT_ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES = "e_on_package_xingyun_update_award_times";
// The capitals are irrelevant to the bus, so "e_response_huiguiinfo" is this same event. An added
// underscore is not: "e_response_huigui_info" would be a new one.
inline constexpr const char* EVENT_RESPONSE_HUIGUI_INFO = "e_response_HuiGuiInfo";
inline constexpr const char* EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO = "e_response_HuiGui_Get_Award_Info";
inline constexpr const char* EVENT_RESPONSE_COMMON_GET_INFO = "e_response_Common_Get_Info";
inline constexpr const char* EVENT_UPDATE_STORAGE_INFO = "e_update_Storage_Info";
inline constexpr const char* EVENT_RESPONSE_COMMON_GET_TRIGGER = "e_response_Common_Get_Trigger";
inline constexpr const char* EVENT_ON_PACKAGE_JUBAOPEN_ACHIEVE = "e_on_package_jubaopen_achieve";
// The identifier does not spell out the text, which is "e_update_jubaopen"; search for that to
// find related names.
inline constexpr const char* EVENT_UPDATE_JUNAPPEN = "e_update_jubaopen";
// Belongs with the "kuanghuan" names above although the identifier has one more letter; the text
// is spelled as theirs is.
inline constexpr const char* EVENT_KUANG_HUANG_PACKAGE_PAY_RESULT = "e_kuanghuan_package_pay_result";
inline constexpr const char* EVENT_XIAN_LIANG_PACKAGE_PAY_RESULT = "e_xianliang_package_pay_result";
inline constexpr const char* EVENT_UPDATE_HUIGUI = "e_update_huiGui";
// This trigger text has no "response" and starts with the kind, unlike
// "e_response_package_kuanghuan_trigger". EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER has the same
// form.
inline constexpr const char* EVENT_FU_DAI_PACKAGE_TRIGGER = "e_fudai_package_trigger";
inline constexpr const char* EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO = "e_response_JuBaoPen_Get_Award_Info";
inline constexpr const char* EVENT_FU_DAI_PACKAGE_PAY_RESULT = "e_fudai_package_pay_result";
inline constexpr const char* EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT = "e_zhuanyun_package_pay_result";
inline constexpr const char* EVENT_RESPONSE_PACKAGE_REFUSE = "e_response_package_refuse";
inline constexpr const char* EVENT_XING_YUN_PACKAGE_PAY_RESULT = "e_xingyun_package_pay_result";
// A name beside the per-package pay results, not a wildcard over them: its text equals none of
// theirs.
inline constexpr const char* EVENT_GENERAL_PACKAGE_PAY_RESULT = "e_general_package_pay_result";
inline constexpr const char* EVENT_FIVE_DAYS_PACKAGE_PAY_RESULT = "e_fivedays_package_pay_result";
inline constexpr const char* EVENT_PACKAGE_ALERT_CLOSED = "e_package_alert_closed";
inline constexpr const char* EVENT_PACKAGE_STORAGE_GUIDE = "e_package_storage_guide";
inline constexpr const char* EVENT_ON_USER_SYSTEM_INFO = "e_on_user_system_info";
inline constexpr const char* EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER = "e_hongfubaoxiang_package_trigger";
inline constexpr const char* EVENT_HONG_FU_BAO_XIANG_PACKAGE_PAY_RESULT = "e_hongfubaoxiang_package_pay_result";
inline constexpr const char* EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN = "e_response_package_hongfubaoxiang_open";
// The text extends the one before it by "_again"; whole names have to be compared, since a prefix
// test would take this for the first open.
inline constexpr const char* EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN_AGAIN = "e_response_package_hongfubaoxiang_open_again";

}  // namespace mj
