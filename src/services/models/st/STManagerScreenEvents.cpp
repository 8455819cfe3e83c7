// The events of screens, dialogs and features: start-up and guide, home and timing, activities and
// gift packages, store and payment, private rooms and voice chat, friends, ranked matches, notices
// and errors.
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STContext.h"
#include "services/models/st/STLabel.h"
#include "services/models/st/STManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Asked at the moment an event is recorded, so the label names the scene running then; the default
// context answers "UNKNOWN".
std::string scene() { return getSTContext().getSceneName(); }

// The raw frames of the current call stack, innermost first, separated by " < ".
std::string stackText() {
  void* frames[16];
  // At most 16 frames are captured; callers further out are cut off.
  const int count = backtrace(frames, 16);
  // backtrace_symbols returns one malloc'ed block that holds the pointer array and its strings, so
  // a single free of the array releases everything; the individual names must not be freed.
  std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
  std::string text;
  // Starts at 1 to leave out the frame of stackText itself, so frames f0, f1, f2 give "f1 < f2".
  // `names` is null when the symbols could not be allocated, and the text then stays empty.
  for (int i = 1; names && i < count; ++i) text += (i > 1 ? " < " : "") + std::string(names.get()[i]);
  return text;
}

// -1 marks an unknown amount and keeps it apart from a real balance of 0.
pf::Table diamonds() {
  auto value = getSTContext().getDiamond();
  return value ? pf::Table(*value) : pf::Table(-1);
}

// A list joined by ","; "nil" for an absent or empty list.
void addPayTypes(STLabel& label, const pf::Table& payTypes) {
  // joined() alone would write an empty text for an empty list or a value that is no list, so
  // those cases take the other branch. A list of "a" and "b" gives the single field "a,b".
  if (payTypes.is_array() && !payTypes.empty()) {
    label.joined(payTypes, ",");
  } else {
    label.add(nullptr);
  }
}

}  // namespace

// ---- start-up, guide, home and timing ----

void STManager::stLEAuthorizeBegan(const pf::Table& text) { addEvent(kLEAuthorizeBegan, STLabel().add(text).str()); }

void STManager::stLEAuthorizeFinished(const pf::Table& text) {
  addEvent(kLEAuthorizeFinished, STLabel().add(text).str());
}

void STManager::stLEGuideShowed(const pf::Table& guideId) { addEvent(kLEGuideShowed, STLabel().add(guideId).str()); }

// `detail` defaults to null and then still fills its place as "nil", so this label has two fields
// behind the gold whether or not a detail is given.
void STManager::stLEGuideFinished(const pf::Table& guideId, const pf::Table& detail) {
  addEvent(kLEGuideFinished, STLabel().add(guideId).add(detail).str());
}

// The base version of a virtual method, so a subclass may replace what happens with a scene's
// time. The scene name comes from the caller and not from scene(), because the running scene may
// already be another one.
void STManager::stLESceneDuration(const pf::Table& sceneName, const pf::Table& seconds) {
  addEvent(kLESceneDuration, STLabel().add(sceneName).add(seconds).str());
}

void STManager::stAlertDuration(const pf::Table& dialogName, const pf::Table& seconds) {
  // The running scene goes last: a dialog "Shop" open for 12 seconds in the scene "Home" gives
  // "Shop;12;Home" behind the gold.
  addEvent(kLEAlertDuration, STLabel().add(dialogName).add(seconds).add(scene()).str());
}

void STManager::stLEHomeMenuClicked(const pf::Table& menu, const pf::Table& redPoint, const pf::Table& detail) {
  // The login state is read from the context at the click and stands between the red point and the
  // detail, so a change to the order here moves the detail for whoever reads the label.
  addEvent(kLEHomeMenuClicked,
           STLabel().add(menu).add(redPoint).add(getSTContext().getIsLogin()).add(detail).str());
}

void STManager::stLEShowHongBaoAlert(const pf::Table& openedByItself) {
  // A missing argument counts as false, so the field then reads "false" and not "nil".
  addEvent(kLEShowHongBaoAlert, STLabel().add(openedByItself.is_null() ? pf::Table(false) : openedByItself).str());
}

void STManager::stLEExitAlertMenuClicked(const pf::Table& dialog, const pf::Table& button) {
  addEvent(kLEExitAlertMenuClicked, STLabel().add(dialog).add(button).str());
}

// ---- activities and gift packages ----

void STManager::stLEActivityAlertShowed(const pf::Table& automatic, const pf::Table& hasUnread, const pf::Table& tabId) {
  addEvent(kLEActivityAlertShowed, STLabel().add(automatic).add(hasUnread).add(tabId).str());
}

void STManager::stLEActivityTabClicked(const pf::Table& tabName, const pf::Table& redPoint) {
  addEvent(kLEActivityTabClicked, STLabel().add(tabName).add(redPoint).str());
}

void STManager::stLEActivityInvolvedResult(const pf::Table& activityId, const pf::Table& code) {
  addEvent(kLEActivityInvolvedResult, STLabel().add(activityId).add(code).str());
}

void STManager::stLEActivityUpdateSucc(const pf::Table& tplId, const pf::Table& activityId, const pf::Table& version,
                                       const pf::Table& oldVersion, const pf::Table& result) {
  // composed() writes its text unchanged, so the id has to pass through field() first; a ";" in it
  // would otherwise split the label. The id 12 gives "update activity_tpl_12 succ".
  addEvent(kLEActivityUpdateSucc, STLabel()
                                      .composed("update activity_tpl_" + STLabel::field(tplId) + " succ")
                                      .add(activityId)
                                      .add(version)
                                      .add(oldVersion)
                                      .add(result)
                                      .str());
}

void STManager::stLEActivityUpdateFail(const pf::Table& tplId, const pf::Table& activityId, const pf::Table& version,
                                       const pf::Table& oldVersion, const pf::Table& result) {
  // Keeps the same five fields in the same order as the success event; only the event id and the
  // last word of the phrase differ. A field added to one belongs in the other too if they are to
  // stay comparable.
  addEvent(kLEActivityUpdateFail, STLabel()
                                      .composed("update activity_tpl_" + STLabel::field(tplId) + " fail")
                                      .add(activityId)
                                      .add(version)
                                      .add(oldVersion)
                                      .add(result)
                                      .str());
}

void STManager::stLEPackageShowed(const pf::Table& leftGoodsId, const pf::Table& rightGoodsId) {
  addEvent(kLEPackageShowed, STLabel().add(leftGoodsId).add(rightGoodsId).str());
}

void STManager::stLEPackageMenuClicked(const pf::Table& leftGoodsId, const pf::Table& rightGoodsId,
                                       const pf::Table& button) {
  addEvent(kLEPackageMenuClicked, STLabel().add(leftGoodsId).add(rightGoodsId).add(button).str());
}

void STManager::stLESpecialOfferGiftClicked(const pf::Table& goodsId) {
  addEvent(kLESpecialOfferGiftClicked, STLabel().add(goodsId).str());
}

void STManager::stLENewbiePackageGetButtonClicked(const pf::Table& dayId) {
  addEvent(kLENewbiePackageGetButtonClicked, STLabel().add(dayId).str());
}

void STManager::stLENewbieSignShow(const pf::Table& signedToday, const pf::Table& signDay) {
  addEvent(kLENewbieSignShow, STLabel().add(signedToday).add(signDay).str());
}

void STManager::stLEHuiGuiPackageTrigger(const pf::Table& awardedToday, const pf::Table& today) {
  const bool awarded = awardedToday == true;
  // The day is written only when the package was awarded; otherwise "nil" holds its place. With 3
  // as today the label is "true;3" or "false;nil".
  addEvent(kLEHuiGuiPackageTrigger, STLabel().add(awarded).add(awarded ? today : pf::Table()).str());
}

void STManager::stLEJuBaoPenPackageTrigger(const pf::Table& awardedDays) {
  // Both fields come from the one list: the days 1 and 3 give "true;1,3", while an empty or absent
  // list gives "false" followed by an empty field.
  const bool any = awardedDays.is_array() && !awardedDays.empty();
  addEvent(kLEJuBaoPenPackageTrigger, STLabel().add(any).joined(awardedDays, ",").str());
}

void STManager::stLEBeanPackageAlertShow(const pf::Table& roomId, const pf::Table& beans, const pf::Table& goodsIds) {
  // The ids come joined by ","; each id is cleaned on its own so the list stays one field.
  pf::Table ids = pf::Table::array();
  // Passing the whole text to add() would not do, since cleaning turns its commas into "*".
  // Splitting first and joining again keeps the commas as separators between cleaned ids.
  if (goodsIds.is_string()) {
    const std::string text = goodsIds.get<std::string>();
    std::size_t start = 0;
    // For "11,12" the comma is found at 2, so "11" is taken and `start` moves to 3, just behind
    // the comma. The next search finds none and ends the loop.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
      ids.push_back(text.substr(start, comma - start));
    }
    // The part behind the last comma, or the whole text when it has no comma. It is added even
    // when empty, so a trailing comma yields an empty last id.
    ids.push_back(text.substr(start));
  } else {
    // A value that is no text, such as a single numeric id, becomes a list of one; null is then
    // written as "nil".
    ids.push_back(goodsIds);
  }
  addEvent(kLEBeanPackageAlertShow, STLabel().add(roomId).add(beans).joined(ids, ",").str());
}

void STManager::stLEBeanPackageAlertClickBuyButton(const pf::Table& roomId, const pf::Table& beans,
                                                   const pf::Table& goodsId) {
  addEvent(kLEBeanPackageAlertClickBuyButton, STLabel().add(roomId).add(beans).add(goodsId).str());
}

void STManager::stLEBrokePackageAlertButtonClicked(const pf::Table& roomId, const pf::Table& button) {
  // The event key has ConfirmClose in its name and the method has not, so a search for one does
  // not find the other.
  addEvent(kLEBrokePackageConfirmCloseAlertButtonClicked, STLabel().add(roomId).add(button).str());
}

void STManager::stLEDownPackageConfirmCloseAlertButtonClicked(const pf::Table& roomId, const pf::Table& button) {
  addEvent(kLEDownPackageConfirmCloseAlertButtonClicked, STLabel().add(roomId).add(button).str());
}

void STManager::stLEFiveDaysPackageConfirmCloseAlertButtonClicked(const pf::Table& button) {
  addEvent(kLEFiveDaysPackageConfirmCloseAlertButtonClicked, STLabel().add(button).str());
}

// ---- store and payment ----

void STManager::stLEStoreBuyClicked(const pf::Table& diamondCount, const pf::Table& goodsId, const pf::Table& payType,
                                    const pf::Table& firstGift) {
  // The amount is the caller's value, unlike in the payment dialog events, which ask the context
  // through diamonds(). The parameter name differs from the header's `diamonds`, which would hide
  // that helper here.
  addEvent(kLEStoreBuyClicked, STLabel().add(diamondCount).add(goodsId).add(payType).add(firstGift).str());
}

void STManager::stLEPayAlertShowed(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& payType,
                                   const pf::Table& payTypes, const pf::Table& firstGift, const pf::Table& automatic) {
  // A named label instead of one chain, because addPayTypes has to append its field in the middle.
  // With 80 diamonds in the scene "Shop" the label begins "80;Shop;", followed by the reason and
  // the goods id.
  STLabel label;
  label.add(diamonds()).add(scene()).add(reason).add(goodsId).add(payType);
  addPayTypes(label, payTypes);
  addEvent(kLEPayAlertShowed, label.add(firstGift).add(automatic).str());
}

void STManager::stLEPayAlertButtonClicked(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& payType,
                                          const pf::Table& button, const pf::Table& payTypes,
                                          const pf::Table& firstGift, const pf::Table& automatic) {
  STLabel label;
  // The field order is not the parameter order: `button` is written before `payType`, although it
  // comes after it in the signature.
  label.add(diamonds()).add(scene()).add(reason).add(goodsId).add(button).add(payType);
  addPayTypes(label, payTypes);
  addEvent(kLEPayAlertButtonClicked, label.add(firstGift).add(automatic).str());
}

void STManager::stLESecondaryConfirmClosed(const pf::Table& diamondCount, const pf::Table& reason,
                                           const pf::Table& goodsId, const pf::Table& button, const pf::Table& payType) {
  // Starts with amount, scene, reason and goods id like the payment dialog events, but the amount
  // is passed in by the caller and no list of pay types follows.
  addEvent(kLESecondaryConfirmClosed,
           STLabel().add(diamondCount).add(scene()).add(reason).add(goodsId).add(button).add(payType).str());
}

void STManager::stLEEnterPay(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& payType,
                             const pf::Table& orderId, const pf::Table& error) {
  // No amount of diamonds is written here; the scene is the first field behind the gold. An absent
  // order id or error reads "nil", so the six fields keep their places.
  addEvent(kLEEnterPay, STLabel().add(scene()).add(reason).add(goodsId).add(payType).add(orderId).add(error).str());
}

void STManager::payStatus(int id, const pf::Table& reason, const pf::Table& goodsId, const pf::Table& price,
                          const pf::Table& orderId, const pf::Table& status, const pf::Table& payType,
                          const pf::Table& error, const pf::Table& payName, const pf::Table& errorCode,
                          const pf::Table& firstGift) {
  // The pay name, "_" and the error code; the error code alone without a pay name.
  const std::string code = payName.is_null() ? STLabel::field(errorCode)
                                             : STLabel::field(payName) + "_" + STLabel::field(errorCode);
  // Ten fields in a fixed order. The ninth may go through composed() because its parts were
  // cleaned above: the pay name "x" with error code 5 gives "x_5", with a null error code "x_nil",
  // and a null pay name with code 5 just "5".
  addEvent(id, STLabel()
                   .add(scene())
                   .add(reason)
                   .add(goodsId)
                   .add(price)
                   .add(orderId)
                   .add(status)
                   .add(payType)
                   .add(error)
                   .composed(code)
                   .add(firstGift)
                   .str());
}

void STManager::stLEPayOrderStatus(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& price,
                                   const pf::Table& orderId, const pf::Table& status, const pf::Table& payType,
                                   const pf::Table& error, const pf::Table& payName, const pf::Table& errorCode,
                                   const pf::Table& firstGift) {
  // Shares payStatus with stLEPayResult, so the two labels have the same layout and only the event
  // id tells them apart. A change to the fields in payStatus affects both events.
  payStatus(kLEPayOrderStatus, reason, goodsId, price, orderId, status, payType, error, payName, errorCode, firstGift);
}

void STManager::stLEPayResult(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& price,
                              const pf::Table& orderId, const pf::Table& status, const pf::Table& payType,
                              const pf::Table& error, const pf::Table& payName, const pf::Table& errorCode,
                              const pf::Table& firstGift) {
  payStatus(kLEPayResult, reason, goodsId, price, orderId, status, payType, error, payName, errorCode, firstGift);
}

void STManager::stLEBuyAlertClosed(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& button) {
  addEvent(kLEBuyAlertClosed, STLabel().add(scene()).add(reason).add(goodsId).add(button).str());
}

// The name, phone and address are the player's own: their fields stay empty, so the item id and
// the result code keep their places.
void STManager::stLEExchangeRealResult(const pf::Table& itemId, const pf::Table&, const pf::Table&, const pf::Table&,
                                       const pf::Table& code) {
  // The three personal parameters are unnamed, so nothing in this body can write them into the
  // label. The placeholders keep the result code in the fifth field.
  addEvent(kLEExchangeRealResult, STLabel().add(itemId).add("").add("").add("").add(code).str());
}

// ---- private rooms and voice chat ----

void STManager::stLEPrivateHallMenuClicked(const pf::Table& menu) {
  // Unknown values count as 0 here, unlike the -1 that addEvent uses for unknown gold, so that the
  // subtraction still gives an amount.
  const std::int64_t gold = getSTContext().getGold().value_or(0);
  const std::int64_t owe = getSTContext().getPrivateHallOwe().value_or(0);
  // With 500 gold and 120 owed the first field is 380; it turns negative when more is owed than
  // held. The gold that addEvent puts in front is still the full 500.
  addEvent(kLEPrivateHallMenuClicked, STLabel().add(gold - owe).add(menu).add("").str());
}

void STManager::stLEPrivatePlayerInfoClicked(const pf::Table& action) {
  // The first field is the player id from the local data. When it is absent this field reads
  // "nil", whereas the event's own uid becomes 0 in addEvent.
  addEvent(kLEPrivatePlayerInfoClicked,
           STLabel().add(VKData().value(kUid, pf::Table())).add(scene()).add(action).str());
}

void STManager::stLEPrivateMenuClicked(const pf::Table& menu) {
  // Fetched once, so the game id and the round id in the label come from the same answer.
  const pf::Table game = getSTContext().getPrivateCurGameInfo();
  addEvent(kLEPrivateMenuClicked, STLabel()
                                      .add(getSTContext().getPrivateHostId())
                                      .add(pf::TableReader::field(game, "gameId"))
                                      .add(pf::TableReader::field(game, "roundId"))
                                      .add(menu)
                                      .str());
}

void STManager::stLEPrivateInvitFriend(const pf::Table& uid) {
  // The scene stands before the invited player's id, so the same invitation can be told apart by
  // the place it was made from.
  addEvent(kLEPrivateInvitFriend, STLabel().add(scene()).add(uid).str());
}

void STManager::stLEApplyCardFriend(const pf::Table& uid) {
  // An unknown count is written as 0, so in the label it cannot be told from a player who has no
  // card friends.
  addEvent(kLEApplyCardFriend,
           STLabel().add(getSTContext().getCardFriendCount().value_or(0)).add(scene()).add(uid).str());
}

void STManager::stSinglePrivateGuideBegin(const pf::Table& step) {
  addEvent(kLESinglePrivateGuideBegin, STLabel().add(step).str());
}

void STManager::stSinglePrivateGuideEnd(const pf::Table& step) {
  addEvent(kLESinglePrivateGuideEnd, STLabel().add(step).str());
}

void STManager::stLESpeechSettingClicked(const pf::Table& voiceOn) {
  addEvent(kLSpeechSettingClicked, STLabel().add(voiceOn).str());
}

void STManager::stLESpeechStart(const pf::Table& roomId) { addEvent(kLESpeechStart, STLabel().add(roomId).str()); }

void STManager::stLESpeechFinish(const pf::Table& roomId, const pf::Table& seconds, const pf::Table& records,
                                 const pf::Table& result) {
  addEvent(kLESpeechFinish, STLabel().add(roomId).add(seconds).add(records).add(result).str());
}

void STManager::stLESpeechUpload(const pf::Table& roomId, const pf::Table& result) {
  addEvent(kLESpeechUpload, STLabel().add(roomId).add(result).str());
}

// ---- friends, ranked matches, notices and errors ----

void STManager::stFriendApply(const pf::Table& targetIsRobot) {
  // Only the robot flag describes the target; its player id is not part of the label.
  addEvent(kLEFriendApply, STLabel().add(scene()).add(targetIsRobot).str());
}

void STManager::stFriendApplyResult(const pf::Table& result) {
  addEvent(kLEFriendApplyResult, STLabel().add(scene()).add(result).str());
}

void STManager::stFriendDeleteResult(const pf::Table& intimacy, const pf::Table& code) {
  addEvent(kLEFriendDeleteResult, STLabel().add(intimacy).add(code).str());
}

void STManager::stFriendInvite(const pf::Table& channel) { addEvent(kLEFriendInvite, STLabel().add(channel).str()); }

void STManager::stLERankmatchAlertOpen(const pf::Table& id, const pf::Table& flag) {
  addEvent(kLERankmatchAlertOpen, STLabel().add(scene()).add(id).add(flag).str());
}

void STManager::stLERankmatchSignupResult(const pf::Table& roundId, const pf::Table& code) {
  addEvent(kLERankmatchSignupResult, STLabel().add(roundId).add(code).str());
}

void STManager::stLERankmatchClickedEnter(const pf::Table& roundId, const pf::Table& hall) {
  addEvent(kLERankmatchClickedEnter, STLabel().add(roundId).add(hall).str());
}

void STManager::stLERankmatchAlertClicked(const pf::Table& text) {
  // The profile is read when the dialog is clicked, so round and rank are those of that moment and
  // not of the dialog's opening. One read serves both fields.
  const pf::Table profile = getSTContext().getRankmatchProfile();
  addEvent(kLERankmatchAlertClicked, STLabel()
                                         .add(text)
                                         .add(pf::TableReader::field(profile, "roundId"))
                                         .add(pf::TableReader::field(profile, "rank"))
                                         .str());
}

// The event has no details of its own; addEvent still puts the gold and ";" in front of the empty
// label.
void STManager::stLEShowNoticeAlert() { addEvent(kLEShowNoticeAlert, ""); }

void STManager::stLEClickedNoticeButton(const pf::Table& text) {
  addEvent(kLEClickedNoticeButton, STLabel().add(text).str());
}

void STManager::stLENetworkError(const pf::Table& message) {
  // The network name is read when the error is reported. STContext::getNetworkName takes it from
  // the native bridge unless the bound implementation overrides it.
  addEvent(kLENetworkError, STLabel().add(getSTContext().getNetworkName()).add(scene()).add(message).str());
}

void STManager::stLEClientError(const std::string& message) {
  // A copy, because the stack may be appended and the parameter is const.
  std::string text = message;
  // Errors of the dialog root and of atlas frames carry where they were raised.
  if (text.find("AlertRootLayer") != std::string::npos || text.find("newFrames") != std::string::npos) {
    // The frames are those of the current call, so they lead to the origin only when the error is
    // reported from within the code that raised it.
    text += " stack: " + stackText();
  }
  // add() cleans message and stack together, after they were joined: separators, quotes and line
  // breaks in either become "*", so "a, b" is sent as "a* b" and the whole text stays one field.
  addEvent(kLEClientError, STLabel().add(scene()).add(text).str());
}

// ---- operations with no caller in the program ----

void STManager::stLEActivityInfoMenuClicked(const pf::Table& a, const pf::Table& b) {
  addEvent(kLEActivityInfoMenuClicked, STLabel().add(a).add(b).str());
}

void STManager::stLEActivityDetailShowed(const pf::Table& a, const pf::Table& b) {
  addEvent(kLEActivityDetailShowed, STLabel().add(a).add(b).str());
}

void STManager::stLEActivityInvolved(const pf::Table& a, const pf::Table& b) {
  addEvent(kLEActivityInvolved, STLabel().add(a).add(b).str());
}

void STManager::stLEActivityBuyGoldMenuClicked(const pf::Table& a, const pf::Table& b) {
  addEvent(kLEActivityBuyGoldMenuClicked, STLabel().add(a).add(b).str());
}

void STManager::stLEActivityTimesLessShowed(const pf::Table& a) {
  addEvent(kLEActivityTimesLessShowed, STLabel().add(a).str());
}

void STManager::stLETaskAwardAllClicked(const pf::Table& list) {
  // The whole list goes into one field, its items joined by ","; anything but a list, null
  // included, leaves the field empty, not "nil".
  addEvent(kLETaskAwardAllClicked, STLabel().joined(list, ",").str());
}

void STManager::stLELuckyPackageAlertShow(const pf::Table& a, const pf::Table& b, const pf::Table& c) {
  addEvent(kLELuckyPackageAlertShow, STLabel().add(a).add(b).add(c).str());
}

void STManager::stLELuckyPackageAlertButtonClicked(const pf::Table& a, const pf::Table& b, const pf::Table& c,
                                                   const pf::Table& d, const pf::Table& e) {
  // The five values are written in parameter order, each in a field of its own. A null reads
  // "nil", so the number of fields stays the same.
  addEvent(kLELuckyPackageAlertButtonClicked, STLabel().add(a).add(b).add(c).add(d).add(e).str());
}

}  // namespace mj
