#pragma once

namespace mj {

// Keys of the local data (VKData) and of the per-day store. The keys that the developer editors show
// hold the literal key of their row; older stores kept some of them under other names, which
// LocalDataKeyMigration moves at load. Every other text is the constant's name without its leading
// k, which no literal key of the stores uses.

// Account and login.
inline constexpr const char* kUid = "uid";
inline constexpr const char* kPassword = "password";
inline constexpr const char* kOriginalPwd = "originalPwd";
inline constexpr const char* kToken = "token";
inline constexpr const char* kUuid = "uuid";
inline constexpr const char* kIsGuest = "isGuest";
inline constexpr const char* kAuthorizeType = "AuthorizeType";
inline constexpr const char* kIp = "ip";
inline constexpr const char* kPort = "port";
inline constexpr const char* kIsForceOut = "IsForceOut";
inline constexpr const char* kAkRegisterTime = "ak_registerTime";
inline constexpr const char* kIsNeedNewbiePackage = "isNeedNewbiePackage";
inline constexpr const char* kLastLuckyCellName = "lastLuckyCellName";
// The accounts whose stored password the login server refused, kept aside as [{uid, password}]
// before the registration that followed replaced the stored account.
inline constexpr const char* kRefusedAccounts = "RefusedAccounts";

// Cached profile.
inline constexpr const char* kNickname = "nickname";
inline constexpr const char* kSex = "sex";
inline constexpr const char* kIcon = "icon";
inline constexpr const char* kTitleId = "titleId";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kNewtitle = "Newtitle";
inline constexpr const char* kLv = "lv";
inline constexpr const char* kCity = "city";

// The own head image; each key is followed by the own uid (0 when none is stored).
inline constexpr const char* kLocalIconPathPrefix = "LocalIconPathPrefix";
inline constexpr const char* kOldIconPrefix = "OldIconPrefix";
inline constexpr const char* kLastUploadTimePrefix = "LastUploadTimePrefix";

// How often a goods advert was shown on this device; followed by the advert's id, shared by every
// account.
inline constexpr const char* kAdTimesPrefix = "AdTimes_";

// Settings.
inline constexpr const char* kSoundState = "SoundState";
inline constexpr const char* kBgMusicState = "BgMusicState";
inline constexpr const char* kChatState = "ChatState";
inline constexpr const char* kClickDiscard = "clickDiscard";
inline constexpr const char* kAutoPay = "AutoPay";
inline constexpr const char* kChatTabId = "chatTabId";
inline constexpr const char* kDefaultPayType = "default_pay_type";
inline constexpr const char* kIsShowFPS = "IsShowFPS";

// Server addresses.
inline constexpr const char* kLoginHttpIp = "loginHttpIp";
inline constexpr const char* kLoginHttpPort = "LoginHttpPort";
inline constexpr const char* kResHttpIp = "ResHttpIp";
inline constexpr const char* kResHttpPort = "ResHttpPort";
inline constexpr const char* kDownloadBaseUrl = "DownloadBaseUrl";

// Guides.
inline constexpr const char* kTutorialIds = "tutorialIds";
inline constexpr const char* kGuideProgress = "GuideProgress";
inline constexpr const char* kIsGuideFinish = "IsGuideFinish";
inline constexpr const char* kIsPrivateGuideFinish = "IsPrivateGuideFinish";

// Halls and rooms.
inline constexpr const char* kLateHallId = "lateHallId";
inline constexpr const char* kHallEnterInfoDict = "hallEnterInfoDict";
inline constexpr const char* kArenaRoomEnterInfoDict = "ArenaRoomEnterInfoDict";
inline constexpr const char* kSelectedRoomId = "SelectedRoomId";

// Counters of the statistics and the profile (some stored with a player or room id appended).
inline constexpr const char* kStnumber = "Stnumber";
inline constexpr const char* kWins = "wins";
inline constexpr const char* kLoses = "loses";
inline constexpr const char* kBroke = "broke";
inline constexpr const char* kBrokeCurrentRoom = "broke_cr";
inline constexpr const char* kDownroom = "downroom";
inline constexpr const char* kDownroomCurrentRoom = "downroom_cr";
inline constexpr const char* kUproomCurrentRoom = "uproom_cr";
inline constexpr const char* kSingleBroke = "s_broke";
inline constexpr const char* kSingleBrokeCurrentRoom = "s_broke_cr";
inline constexpr const char* kSingleDownroom = "s_downroom";
inline constexpr const char* kSingleDownroomCurrentRoom = "s_downroom_cr";
inline constexpr const char* kSingleUproomCurrentRoom = "s_uproom_cr";

// Payment and gift packages.
inline constexpr const char* kDidPayRmb = "did_pay_rmb";
// Paid orders of one goods: this prefix, the uid, "_" and the goods id in three digits or more.
inline constexpr const char* kDidPayPrefix = "DidPay";
inline constexpr const char* kDidBuyMonthLimitCountArr = "DidBuyMonthLimitCountArr";
inline constexpr const char* kDidBuyMonthLimitDegreesArr = "DidBuyMonthLimitDegreesArr";
inline constexpr const char* kMonthLinitOverTime = "MonthLinitOverTime";
inline constexpr const char* kMonthLinitOverTimeArr = "MonthLinitOverTimeArr";
inline constexpr const char* kLimitPayTypes = "LimitPayTypes";
inline constexpr const char* kSmsPayErrorScore = "smsPayErrorScore";
inline constexpr const char* kRefusedDownRoomPackageTimes = "refusedDownRoomPackageTimes";
inline constexpr const char* kRefusedFiveDaysPackageTimes = "refusedFiveDaysPackageTimes";
inline constexpr const char* kRefusedNormalDownRoomChargeTimes = "refusedNormalDownRoomChargeTimes";
inline constexpr const char* kShowNormalBrokeChargeTimes = "showNormalBrokeChargeTimes";

// Activities, notices, reminders, ranked matches, bag.
inline constexpr const char* kCommitedAnswer = "CommitedAnswer";
inline constexpr const char* kViewedActivityTpls = "ViewedActivityTpls";
inline constexpr const char* kNoticeLastId = "NoticeLastId";
inline constexpr const char* kPushSecondDay = "PushSecondDay";
inline constexpr const char* kPushFourthDay = "PushFourthDay";
inline constexpr const char* kPushEighthDay = "PushEighthDay";
inline constexpr const char* kRankmatchAutoShowRuleId = "RankmatchAutoShowRuleId";
inline constexpr const char* kDidEnterBag = "DidEnterBag";

// Contact data for prize exchanges.
inline constexpr const char* kExchangePhone = "ExchangePhone";
inline constexpr const char* kExchangeRealName = "ExchangeRealName";
inline constexpr const char* kExchangeRealPhone = "ExchangeRealPhone";
inline constexpr const char* kExchangeRealAddress = "ExchangeRealAddress";

// The device's own install id, the fallback device identifier.
inline constexpr const char* kInstallId = "InstallId";

// Developer builds only.
inline constexpr const char* kOpenTestConfig = "OpenTestConfig";
inline constexpr const char* kTestConfig = "TestConfig";
inline constexpr const char* kMingGard = "mingGard";
inline constexpr const char* kDebugChannelId = "DebugChannelId";
inline constexpr const char* kDebugAuthOpen = "DebugAuthOpen";
inline constexpr const char* kDebugAuthTypeList = "DebugAuthTypeList";
inline constexpr const char* kDebugAuthInitTime = "DebugAuthInitTime";
inline constexpr const char* kDebugAuthInitSuccess = "DebugAuthInitSuccess";
inline constexpr const char* kDebugAuthLoginTime = "DebugAuthLoginTime";
inline constexpr const char* kDebugAuthLoginSuccess = "DebugAuthLoginSuccess";
inline constexpr const char* kDebugShenhezhong = "debugShenhezhong";
inline constexpr const char* kDebugShenhebutongguo = "debugShenhebutongguo";
inline constexpr const char* kDebugButongguoTime = "debugButongguoTime";
inline constexpr const char* kDebugBankerIndex = "debugBankerIndex";
inline constexpr const char* kAiDelayTime = "AiDelayTime";
inline constexpr const char* kAkTestK = "testK";
inline constexpr const char* kAkTestDealCardCount = "dealCardCount";
inline constexpr const char* kAkTestDealCardDrawPro = "dealCardDrawPro";
inline constexpr const char* kAkTestDealCardDrawwinPro = "dealCardDrawwinPro";
inline constexpr const char* kShowDiscardLevelToast = "ShowDiscardLevelToast";
inline constexpr const char* kShowDrawLevelToast = "showDrawLevelToast";
inline constexpr const char* kTestGuoBiaoWinPoint = "testGuoBiaoWinPoint";
inline constexpr const char* kTestSiChuanWinPoint = "testSiChuanWinPoint";
inline constexpr const char* kTestUuid = "TestUuid";
inline constexpr const char* kIsUsePackageTestConfig = "IsUsePackageTestConfig";

// Per-day store (TodayManager); some are composed with a player id, peer id or goods id.
inline constexpr const char* kIsTodayDidShared = "IsTodayDidShared";
inline constexpr const char* kIsTodayDidGetedShareReward = "IsTodayDidGetedShareReward";
inline constexpr const char* kIsTodayDidShowActivityAlert = "isTodayDidShowActivityAlert";
inline constexpr const char* kIsTodayDidShowFiveDaysPackage = "isTodayDidShowFiveDaysPackage";
inline constexpr const char* kIsTodayDidShowSeatRecharge = "isTodayDidShowSeatRecharge";
inline constexpr const char* kIsShowThreeDayItemsAlert = "IsShowThreeDayItemsAlert";
inline constexpr const char* kIsDidShowPackageRedPoint = "IsDidShowPackageRedPoint";
inline constexpr const char* kIsDidShowQAActivityRedPoint = "IsDidShowQAActivityRedPoint";
inline constexpr const char* kIsDidShowXingYunRedPoint = "IsDidShowXingYunRedPoint";
inline constexpr const char* kTodayDidPay = "todayDidPay";
inline constexpr const char* kTodayDidShowNotice = "todayDidShowNotice";
inline constexpr const char* kDidBuyDayLimitCountArr = "DidBuyDayLimitCountArr";
inline constexpr const char* kDidBuyDayLimitDegreesArr = "DidBuyDayLimitDegreesArr";
inline constexpr const char* kTodayDidVipGetGiftInfo = "todayDidVipGetGiftInfo";
inline constexpr const char* kTodayDidDoneTaskIdList = "todayDidDoneTaskIdList";
inline constexpr const char* kBeanPackageBuyCount = "BeanPackageBuyCount";

// Server clock.
inline constexpr const char* kJtDeltaTime = "jtdeltatime";
inline constexpr const char* kTestDeltaTime = "testDeltaTime";

// The per-day store's time of its last write.
inline constexpr const char* kTodayLastTime = "lastTime";

}  // namespace mj
