/*
 * Gives constants to the text keys of the online parameters, so that code asking for a parameter
 * and the table holding its default can share one spelling. The defaults come from
 * ConfigDefaultValueMap() as a const reference, so callers read the table without changing it. The
 * compiler checks a constant's name but not the text inside it: a changed text still builds and
 * merely stops matching the key under which a value is stored.
 */
#pragma once
#include "platform/base/Table.h"

// Keys of the online parameters and their built-in defaults.
namespace mj {

// These are plain C strings, so == between two of them compares addresses; compare them through
// std::string or std::string_view. The list is in alphabetical order of the constants, and a key
// is normally the constant's name without kConfig and with a small first letter: kConfigMjOpen is
// mjOpen.
inline constexpr const char* kConfigActivityDHZXId = "activityDHZXId";
inline constexpr const char* kConfigActivityOpenDHZX = "activityOpenDHZX";
inline constexpr const char* kConfigActivityOpenTHDLB = "activityOpenTHDLB";
inline constexpr const char* kConfigActivityOpenWJDC = "activityOpenWJDC";
inline constexpr const char* kConfigActivityOpenXSDLB = "activityOpenXSDLB";
inline constexpr const char* kConfigActivityOpenZSYH = "activityOpenZSYH";
inline constexpr const char* kConfigActivityPopupMode = "activityPopupMode";
inline constexpr const char* kConfigAiMode1 = "aiMode1";
inline constexpr const char* kConfigArenaOpen = "arenaOpen";
inline constexpr const char* kConfigAuthorizeName = "authorizeName";
// The one key here that does not follow its constant's name: the text begins with auth, not
// authorize, so a search for authorizeYoukeOpen does not find it.
inline constexpr const char* kConfigAuthorizeYoukeOpen = "authYoukeOpen";
inline constexpr const char* kConfigChangeAccountOpen = "changeAccountOpen";
inline constexpr const char* kConfigChangeHeadOpen = "changeHeadOpen";
inline constexpr const char* kConfigChangeNicknameOpen = "changeNicknameOpen";
inline constexpr const char* kConfigChangePasswordOpen = "changePasswordOpen";
inline constexpr const char* kConfigGoodsOtherInfoOpen = "goodsOtherInfoOpen";
inline constexpr const char* kConfigGuideOpen = "guideOpen";
inline constexpr const char* kConfigHomeShowHallId = "homeShowHallId";
inline constexpr const char* kConfigIsNeedShowVersion = "isNeedShowVersion";
inline constexpr const char* kConfigMjOpen = "mjOpen";
// The package keys share name parts with the kinds in PackageIdConfig, such as KuangHuan for kind
// 1, but carry no id. The two lists do not match one to one: Ad has no kind of that name, and
// kChongZhi and kShouChong have no key here.
inline constexpr const char* kConfigPackageOpenAd = "packageOpenAd";
inline constexpr const char* kConfigPackageOpenHongFuBaoXiang = "packageOpenHongFuBaoXiang";
inline constexpr const char* kConfigPackageOpenHuiGui = "packageOpenHuiGui";
inline constexpr const char* kConfigPackageOpenJiangChang = "packageOpenJiangChang";
inline constexpr const char* kConfigPackageOpenJuBaoPen = "packageOpenJuBaoPen";
inline constexpr const char* kConfigPackageOpenKuangHuan = "packageOpenKuangHuan";
inline constexpr const char* kConfigPackageOpenPoChan = "packageOpenPoChan";
inline constexpr const char* kConfigPackageOpenWuTian = "packageOpenWuTian";
inline constexpr const char* kConfigPackageOpenXianLiang = "packageOpenXianLiang";
inline constexpr const char* kConfigPackageOpenXingYun = "packageOpenXingYun";
inline constexpr const char* kConfigPackageOpenXingYunFuDai = "packageOpenXingYunFuDai";
inline constexpr const char* kConfigPackageOpenZhuanYun = "packageOpenZhuanYun";
inline constexpr const char* kConfigPayCancelTitle = "payCancelTitle";
inline constexpr const char* kConfigPayConfirmTitle = "payConfirmTitle";
inline constexpr const char* kConfigPayDefaultType = "payDefaultType";
inline constexpr const char* kConfigPayIsNeedStoreConfirm = "payIsNeedStoreConfirm";
inline constexpr const char* kConfigPayIsShowIcon = "payIsShowIcon";
inline constexpr const char* kConfigPayIsUseButtonMode = "payIsUseButtonMode";
inline constexpr const char* kConfigPayMaxRmb = "payMaxRmb";
inline constexpr const char* kConfigPayMinRmb = "payMinRmb";
inline constexpr const char* kConfigPayOpen = "payOpen";
inline constexpr const char* kConfigPayOtherIcon = "payOtherIcon";
inline constexpr const char* kConfigPayOtherIconSmall = "payOtherIconSmall";
inline constexpr const char* kConfigPayOtherName = "payOtherName";
inline constexpr const char* kConfigPayQuickMinRmb = "payQuickMinRmb";
inline constexpr const char* kConfigPayRmbFormat = "payRmbFormat";
// This text is also the beginning of the two keys after it, as packageOpenXingYun is of
// packageOpenXingYunFuDai. Keys must be matched whole, or a prefix search for payTypeList would
// also take payTypeListShenHe.
inline constexpr const char* kConfigPayTypeList = "payTypeList";
inline constexpr const char* kConfigPayTypeListShenHe = "payTypeListShenHe";
inline constexpr const char* kConfigPayTypeListSupport = "payTypeListSupport";
inline constexpr const char* kConfigPayWechat = "payWechat";
inline constexpr const char* kConfigPrivateOpen = "privateOpen";
inline constexpr const char* kConfigQianyiOpen = "qianyiOpen";
// This is a key to look up; kServiceCallDefault below is a number to show, not a key.
inline constexpr const char* kConfigServiceCall = "serviceCall";
inline constexpr const char* kConfigShareAward = "shareAward";
inline constexpr const char* kConfigShareIsHasLink = "shareIsHasLink";
inline constexpr const char* kConfigShareOpenQC = "shareOpenQC";
inline constexpr const char* kConfigShareOpenQQ = "shareOpenQQ";
inline constexpr const char* kConfigShareOpenWX = "shareOpenWX";
inline constexpr const char* kConfigShenHeOpen = "shenHeOpen";
inline constexpr const char* kConfigSignNewbieOpen = "signNewbieOpen";
inline constexpr const char* kConfigSingleOpen = "singleOpen";
inline constexpr const char* kConfigSmsIsNeedConfirm = "smsIsNeedConfirm";
inline constexpr const char* kConfigTeQuanOpen = "teQuanOpen";
inline constexpr const char* kConfigVipOpenDayAward = "vipOpenDayAward";
inline constexpr const char* kConfigYhfOpen = "yhfOpen";

// Build setting: the customer-service number shown in the store and pay dialogs.
inline constexpr const char* kServiceCallDefault = "";

// Built-in default of every online parameter, by key: a text or a truth value.
const pf::Table& ConfigDefaultValueMap();

}  // namespace mj
