#pragma once
#include <array>

// Fixed ids of halls, game families, seats, rounds, social features and built-in activities.
namespace mj {

// Halls and game families.
inline constexpr int kSelfRobotId = -1000;  // the player's own seat id in single play
inline constexpr int kGuoBiaoGame = 0;
inline constexpr int kSiChuanGame = 1;
inline constexpr int kTwoPlayerMode = 1;
inline constexpr int kFourPlayerMode = 2;
inline constexpr int kPKMode = 3;
inline constexpr int kSingleMode = 4;

// There is no single-play hall 104.
inline constexpr int k2SingleHall = 101;
inline constexpr int k4SingleHall = 102;
inline constexpr int kXueLiuChengHeSingleHall = 103;
inline constexpr int kGuiYangZhuoJiSingleHall = 105;
inline constexpr int kSiChuanXueZhanSingleHall = 106;
inline constexpr int k2ClassicHall = 201;
inline constexpr int k4ClassicHall = 202;
inline constexpr int kXueLiuChengHeHall = 203;
inline constexpr int kFengKuangXueZhanHall = 204;
inline constexpr int kGuiYangZhuoJiHall = 205;
inline constexpr int kSiChuanXueZhanHall = 206;

inline constexpr std::array<int, 5> kSingleHallList = {103, 101, 102, 105, 106};
inline constexpr std::array<int, 6> kOnlineHallList = {203, 201, 202, 204, 205, 206};
inline constexpr std::array<int, 1> kTwoPlayerHallList = {201};
inline constexpr std::array<int, 5> kFourPlayerHallList = {203, 204, 202, 205, 206};

// Seat directions as the screen shows them; the bottom seat is always the player's own.
inline constexpr int kBottomIndex = 0;
inline constexpr int kRightIndex = 1;
inline constexpr int kTopIndex = 2;
inline constexpr int kLeftIndex = 3;
inline constexpr int kWatchIndex = 4;  // a watcher of a private room

// Round status.
inline constexpr int kSeatInit = 0;
inline constexpr int kSeatLack = 1;  // choosing the void suit
inline constexpr int kSeatPlaying = 2;
inline constexpr int kSeatEnd = 3;

// Result of a player in a settlement.
inline constexpr int kWinStatus = 1;
inline constexpr int kTieStatus = 0;
inline constexpr int kLoseStatus = -1;

// Table chat kinds.
inline constexpr int kChat = 0;
inline constexpr int kFace = 1;

// Table tip kinds.
inline constexpr int kCommonTipType = 1;
inline constexpr int kLimitTimeTipType = 2;
inline constexpr int kTriggerTipType = 3;

// Animated hand display modes.
inline constexpr int kHandMode1 = 1;
inline constexpr int kHandMode2 = 2;

// Sex.
inline constexpr int kFemale = 0;
inline constexpr int kMale = 1;

// Friend state.
inline constexpr int kFreeing = 0;
inline constexpr int kFighting = 1;
inline constexpr int kOnlooking = 2;

// Friend chat message kinds.
inline constexpr int kChatTextMessage = 1;
inline constexpr int kChatFaceMessage = 2;
inline constexpr int kChatVoiceMessage = 3;

// Arena state.
inline constexpr int kArenaInit = 0;
inline constexpr int kMatching = 1;
inline constexpr int kArenaing = 2;

// State of a day's gift.
inline constexpr int kCanReceive = 0;
inline constexpr int kHaveToReceive = 1;
inline constexpr int kOverdue = 2;

// Settings tabs.
inline constexpr int kSetting = 1;
inline constexpr int kRules = 2;
inline constexpr int kProblems = 3;
inline constexpr int kAbout = 4;

// Rules tabs.
inline constexpr int kERRules = 1;
inline constexpr int kFRRules = 2;
inline constexpr int kXLCHRules = 3;
inline constexpr int kFKXZRules = 4;

// Adornment kinds.
inline constexpr int kAdornJZ = 1;  // ring
inline constexpr int kAdornWS = 2;  // tattoo
inline constexpr int kAdornSB = 3;

// Billing kinds.
inline constexpr int kDirectBilling = 1;
inline constexpr int kReferencBilling = 2;

// Rank kinds.
inline constexpr int kRankMatchType = 1;
inline constexpr int kRankArenaType = 2;

// Network quality.
inline constexpr int kNetInvalid = 0;
inline constexpr int kNetGoodDelay = 1;
inline constexpr int kNetBadDelay = 3;

// Built-in activities; their ids are far above any server activity id.
inline constexpr int kSpecialOfferGiftId = 1000001;
inline constexpr int kExchangeCodeId = 1000002;
inline constexpr int kQaId = 1000003;
inline constexpr int kSignId = 1000004;
inline constexpr int kPackageId = 1000005;
inline constexpr int kNewbiePackage = 1000006;
inline constexpr int kPackagePackage = 1000007;
inline constexpr int kXingYunPackage = 1000008;
inline constexpr int kZhaoShangCard = 1000009;
inline constexpr int kSignRedId = 1000010;

}  // namespace mj
