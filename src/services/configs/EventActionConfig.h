/*
 * Gives the controller jumps their numbers and tells whether a number from outside is one of them.
 * contains searches its own list of the constants, so a new id has to be entered twice, as a
 * constant and in that list. An id that is only declared is answered with false.
 */
#pragma once
#include <algorithm>
#include <array>

namespace mj {

// Ids with which server data and dialogs ask the current controller for a jump.
struct EventActionId {
  static constexpr int kShowHomeScene = 1;
  static constexpr int kQuickStart = 2;
  // The numbering has gaps: 3 to 5, 7 to 9, 13, 16, 18, 24 and 25 are unassigned. A range test
  // from 1 to 34 would therefore accept ids that mean nothing.
  static constexpr int kShowSingleHall = 6;
  static constexpr int kShowBagScene = 10;
  static constexpr int kShowStoreScene = 11;
  static constexpr int kShowDetailedInfoAlertLayer = 12;
  static constexpr int kShowFeedbackAlertLayer = 14;
  static constexpr int kShowContactAlertLayer = 15;
  static constexpr int kCheckUpdate = 17;
  static constexpr int kShowMessageAlertLayer = 19;
  static constexpr int kShowNoticeAlertLayer = 20;
  static constexpr int kShowQuickPayAlertLayer = 21;
  static constexpr int kShowPackagePayAlertLayer = 22;
  static constexpr int kShowADPayAlertLayer = 23;
  static constexpr int kShowHomeOnlineRoomListScene = 26;
  static constexpr int kShowArenaHomeScene = 27;
  static constexpr int kShowArenaTeamScene = 28;
  static constexpr int kShowChooseMjModeScene = 29;
  static constexpr int kShowVipAlertLayer = 30;
  static constexpr int kShowTitleAlertLayer = 31;
  static constexpr int kShowTaskAlertLayer = 32;
  static constexpr int kShowActivityAlertLayer = 33;
  static constexpr int kShowMatchrankAlertLayer = 34;

  // Whether the id is one of the values above.
  static bool contains(int id) {
    // Element type and length are deduced from the list, so an added id needs no count to be
    // changed.
    static constexpr std::array kAll = {
        kShowHomeScene,
        kQuickStart,
        kShowSingleHall,
        kShowBagScene,
        kShowStoreScene,
        kShowDetailedInfoAlertLayer,
        kShowFeedbackAlertLayer,
        kShowContactAlertLayer,
        kCheckUpdate,
        kShowMessageAlertLayer,
        kShowNoticeAlertLayer,
        kShowQuickPayAlertLayer,
        kShowPackagePayAlertLayer,
        kShowADPayAlertLayer,
        kShowHomeOnlineRoomListScene,
        kShowArenaHomeScene,
        kShowArenaTeamScene,
        kShowChooseMjModeScene,
        kShowVipAlertLayer,
        kShowTitleAlertLayer,
        kShowTaskAlertLayer,
        kShowActivityAlertLayer,
        kShowMatchrankAlertLayer,
    };
    // The order of the list does not matter to this search: 17 is found, while 18, zero or a
    // negative id runs to the end and gives false.
    return std::find(kAll.begin(), kAll.end(), id) != kAll.end();
  }
};

}  // namespace mj
