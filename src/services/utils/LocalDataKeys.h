#pragma once

namespace mj {

// Keys of the local data (VKData) and of the per-day store. Six texts are fixed because code also
// reads those values under the text itself; every other text is the constant's name without its
// leading k, which no literal key of the stores uses.

// Account and login.
inline constexpr const char* kUid = "uid";
inline constexpr const char* kPassword = "Password";
inline constexpr const char* kOriginalPwd = "OriginalPwd";
inline constexpr const char* kToken = "Token";
inline constexpr const char* kUuid = "Uuid";
inline constexpr const char* kIsGuest = "IsGuest";
inline constexpr const char* kAuthorizeType = "AuthorizeType";
inline constexpr const char* kIp = "ip";
inline constexpr const char* kPort = "port";
inline constexpr const char* kIsForceOut = "IsForceOut";
inline constexpr const char* kAkRegisterTime = "ak_registerTime";
inline constexpr const char* kIsNeedNewbiePackage = "IsNeedNewbiePackage";
// The accounts whose stored password the login server refused, kept aside as [{uid, password}]
// before the registration that followed replaced the stored account.
inline constexpr const char* kRefusedAccounts = "RefusedAccounts";

// Cached profile.
inline constexpr const char* kNickname = "Nickname";
inline constexpr const char* kSex = "Sex";
inline constexpr const char* kIcon = "Icon";
inline constexpr const char* kTitleId = "TitleId";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kNewtitle = "Newtitle";
inline constexpr const char* kLv = "Lv";
inline constexpr const char* kCity = "City";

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
inline constexpr const char* kChatTabId = "ChatTabId";
inline constexpr const char* kDefaultPayType = "DefaultPayType";
inline constexpr const char* kIsShowFPS = "IsShowFPS";

// Server addresses.
inline constexpr const char* kLoginHttpIp = "LoginHttpIp";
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
inline constexpr const char* kLateHallId = "LateHallId";
inline constexpr const char* kHallEnterInfoDict = "HallEnterInfoDict";
inline constexpr const char* kArenaRoomEnterInfoDict = "ArenaRoomEnterInfoDict";
inline constexpr const char* kSelectedRoomId = "SelectedRoomId";

// Counters of the statistics and the profile (some stored with a player or room id appended).
inline constexpr const char* kStnumber = "Stnumber";
inline constexpr const char* kWins = "Wins";
inline constexpr const char* kLoses = "Loses";
inline constexpr const char* kBroke = "Broke";
inline constexpr const char* kBrokeCurrentRoom = "BrokeCurrentRoom";
inline constexpr const char* kDownroom = "Downroom";
inline constexpr const char* kDownroomCurrentRoom = "DownroomCurrentRoom";
inline constexpr const char* kUproomCurrentRoom = "UproomCurrentRoom";
inline constexpr const char* kSingleBroke = "SingleBroke";
inline constexpr const char* kSingleBrokeCurrentRoom = "SingleBrokeCurrentRoom";
inline constexpr const char* kSingleDownroom = "SingleDownroom";
inline constexpr const char* kSingleDownroomCurrentRoom = "SingleDownroomCurrentRoom";
inline constexpr const char* kSingleUproomCurrentRoom = "SingleUproomCurrentRoom";

// Payment and gift packages.
inline constexpr const char* kDidPayRmb = "DidPayRmb";
// Paid orders of one goods: this prefix, the uid, "_" and the goods id in three digits or more.
inline constexpr const char* kDidPayPrefix = "DidPay";
inline constexpr const char* kDidBuyMonthLimitCountArr = "DidBuyMonthLimitCountArr";
inline constexpr const char* kDidBuyMonthLimitDegreesArr = "DidBuyMonthLimitDegreesArr";
inline constexpr const char* kMonthLinitOverTime = "MonthLinitOverTime";
inline constexpr const char* kMonthLinitOverTimeArr = "MonthLinitOverTimeArr";
inline constexpr const char* kLimitPayTypes = "LimitPayTypes";
inline constexpr const char* kSmsPayErrorScore = "SmsPayErrorScore";
inline constexpr const char* kRefusedDownRoomPackageTimes = "RefusedDownRoomPackageTimes";
inline constexpr const char* kRefusedFiveDaysPackageTimes = "RefusedFiveDaysPackageTimes";
inline constexpr const char* kRefusedNormalDownRoomChargeTimes = "RefusedNormalDownRoomChargeTimes";
inline constexpr const char* kShowNormalBrokeChargeTimes = "ShowNormalBrokeChargeTimes";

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
inline constexpr const char* kMingGard = "MingGard";
inline constexpr const char* kDebugChannelId = "DebugChannelId";
inline constexpr const char* kDebugAuthOpen = "DebugAuthOpen";
inline constexpr const char* kDebugAuthTypeList = "DebugAuthTypeList";
inline constexpr const char* kDebugAuthInitTime = "DebugAuthInitTime";
inline constexpr const char* kDebugAuthInitSuccess = "DebugAuthInitSuccess";
inline constexpr const char* kDebugAuthLoginTime = "DebugAuthLoginTime";
inline constexpr const char* kDebugAuthLoginSuccess = "DebugAuthLoginSuccess";
inline constexpr const char* kDebugShenhezhong = "DebugShenhezhong";
inline constexpr const char* kDebugShenhebutongguo = "DebugShenhebutongguo";
inline constexpr const char* kDebugButongguoTime = "DebugButongguoTime";
inline constexpr const char* kDebugBankerIndex = "DebugBankerIndex";
inline constexpr const char* kAiDelayTime = "AiDelayTime";
inline constexpr const char* kAkTestK = "AkTestK";
inline constexpr const char* kAkTestDealCardCount = "AkTestDealCardCount";
inline constexpr const char* kAkTestDealCardDrawPro = "AkTestDealCardDrawPro";
inline constexpr const char* kAkTestDealCardDrawwinPro = "AkTestDealCardDrawwinPro";
inline constexpr const char* kShowDiscardLevelToast = "ShowDiscardLevelToast";
inline constexpr const char* kShowDrawLevelToast = "ShowDrawLevelToast";
inline constexpr const char* kTestGuoBiaoWinPoint = "testGuoBiaoWinPoint";
inline constexpr const char* kTestSiChuanWinPoint = "testSiChuanWinPoint";
inline constexpr const char* kTestGuiYangZhuoJiWinPoint = "TestGuiYangZhuoJiWinPoint";
inline constexpr const char* kTestUuid = "TestUuid";
inline constexpr const char* kIsUsePackageTestConfig = "IsUsePackageTestConfig";

// Per-day store (TodayManager); some are composed with a player id, peer id or goods id.
inline constexpr const char* kIsTodayDidShared = "IsTodayDidShared";
inline constexpr const char* kIsTodayDidGetedShareReward = "IsTodayDidGetedShareReward";
inline constexpr const char* kIsTodayDidShowActivityAlert = "IsTodayDidShowActivityAlert";
inline constexpr const char* kIsTodayDidShowFiveDaysPackage = "IsTodayDidShowFiveDaysPackage";
inline constexpr const char* kIsTodayDidShowSeatRecharge = "IsTodayDidShowSeatRecharge";
inline constexpr const char* kIsShowThreeDayItemsAlert = "IsShowThreeDayItemsAlert";
inline constexpr const char* kIsDidShowPackageRedPoint = "IsDidShowPackageRedPoint";
inline constexpr const char* kIsDidShowQAActivityRedPoint = "IsDidShowQAActivityRedPoint";
inline constexpr const char* kIsDidShowXingYunRedPoint = "IsDidShowXingYunRedPoint";
inline constexpr const char* kTodayDidPay = "TodayDidPay";
inline constexpr const char* kTodayDidShowNotice = "TodayDidShowNotice";
inline constexpr const char* kDidBuyDayLimitCountArr = "DidBuyDayLimitCountArr";
inline constexpr const char* kDidBuyDayLimitDegreesArr = "DidBuyDayLimitDegreesArr";
inline constexpr const char* kTodayDidVipGetGiftInfo = "TodayDidVipGetGiftInfo";
inline constexpr const char* kTodayDidDoneTaskIdList = "TodayDidDoneTaskIdList";
inline constexpr const char* kBeanPackageBuyCount = "BeanPackageBuyCount";

// Server clock.
inline constexpr const char* kJtDeltaTime = "jtdeltatime";
inline constexpr const char* kTestDeltaTime = "testDeltaTime";

// The per-day store's time of its last write.
inline constexpr const char* kTodayLastTime = "lastTime";

}  // namespace mj
