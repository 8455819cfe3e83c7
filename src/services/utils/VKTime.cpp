/*
 * Derives the game's current time from the device clock minus a learnt offset, and calendar days
 * from that time shifted to UTC+8. SynTime learns the offset and stores it in the local data, so a
 * later run has a usable clock before its first sync. Day numbers come from GetDay, on which the
 * comparisons, the start-of-day times and the new-day check all rest. The clock source, offset and
 * last check live in one shared state without locking.
 */
#include "services/utils/VKTime.h"

#include <algorithm>
#include <ctime>

#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

struct ClockState {
  VKTime::DeviceClock deviceClock;
  // Empty until SynTime runs; offset() uses the stored value until then.
  std::optional<std::int64_t> deltaTime_;
  // The latest server time at which the day was checked; it never moves back to an earlier day.
  std::optional<std::int64_t> tmpCheckTime_;
};

ClockState& state() {
  static ClockState s;
  return s;
}

// Rounds down where C++ division rounds towards zero: -1 / 86400 is 0, but the second before day 0
// belongs to day -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t storedNumber(const char* key) { return pf::TableReader::fieldOr(VKData(), key, std::int64_t{0}); }

}  // namespace

void VKTime::setDeviceClock(DeviceClock clock) { state().deviceClock = std::move(clock); }

std::int64_t VKTime::getDeviceTime() {
  if (state().deviceClock) return state().deviceClock();
  return static_cast<std::int64_t>(std::time(nullptr));
}

void VKTime::SynTime(std::int64_t serverTime) {
  // Values below 10000, including 0 and negatives, are ignored and leave the offset unchanged.
  if (serverTime < 10000) return;
  // Device minus server, so a device 100 seconds ahead gives 100, and GetCurrentTime subtracts it
  // again. Both places must keep the same sign.
  const std::int64_t delta = getDeviceTime() - serverTime;
  state().deltaTime_ = delta;
  const pf::Table& data = VKData();
  const auto it = data.find(kJtDeltaTime);
  // Stores and saves only a changed offset, so repeated syncs with the same result cause no file
  // write.
  if (it == data.end() || *it != delta) {
    VKData()[kJtDeltaTime] = delta;
    saveVKDataLater();
  }
}

std::int64_t VKTime::offset() {
  return state().deltaTime_ ? *state().deltaTime_ : storedNumber(kJtDeltaTime);
}

std::int64_t VKTime::GetCurrentTime() {
  std::int64_t now = getDeviceTime() - offset();
  // Outside release builds a stored shift can move the game clock, and with it the game day, for
  // testing.
  if constexpr (!kIsRelease) now += storedNumber(kTestDeltaTime);
  return now;
}

// The shift makes the day change at 16:00 UTC: 57599 is still day 0 and 57600 is day 1.
std::int64_t VKTime::GetDay(std::int64_t time) { return floorDiv(time + kZoneShift, kSecondsPerDay); }
std::int64_t VKTime::GetToday() { return GetDay(GetCurrentTime()); }

bool VKTime::IsToday(std::optional<std::int64_t> time) {
  if (!time) {
    print_app("bug: VKTime.IsToday");
    return false;
  }
  return GetDay(*time) == GetToday();
}

bool VKTime::isSameDay(std::int64_t a, std::int64_t b) { return GetDay(a) == GetDay(b); }
std::int64_t VKTime::getDeltaDay(std::int64_t a, std::int64_t b) { return GetDay(a) - GetDay(b); }

// Negative parts count as zero and do not subtract, so getTime(1, -5, 30) is 3630.
std::int64_t VKTime::getTime(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  return std::max<std::int64_t>(hours, 0) * kSecondsPerHour +
         std::max<std::int64_t>(minutes, 0) * kSecondsPerMinute + std::max<std::int64_t>(seconds, 0);
}

// Splits 90061 into 1 day, 1 hour, 1 minute and 1 second. Leave shift false for a duration; true
// splits a moment by its UTC+8 clock time.
VKTime::TimeForm VKTime::convertTimeForm(std::int64_t time, bool shift) {
  const std::int64_t v = shift ? time + kZoneShift : time;
  // C++ % keeps the sign of its left operand, as the split asks.
  return {floorDiv(v, kSecondsPerDay), floorDiv(v, kSecondsPerHour) % kHoursPerDay,
          floorDiv(v, kSecondsPerMinute) % kMinutesPerHour, v % kSecondsPerMinute};
}

std::int64_t VKTime::getTimeWithTimeAndDeltaTime(std::int64_t time, std::int64_t hours,
                                                 std::int64_t minutes, std::int64_t seconds) {
  return time + getTime(hours, minutes, seconds);
}

std::int64_t VKTime::getTimeWithCurrentTimeAndDeltaTime(std::int64_t hours, std::int64_t minutes,
                                                        std::int64_t seconds) {
  return getTimeWithTimeAndDeltaTime(GetCurrentTime(), hours, minutes, seconds);
}

std::int64_t VKTime::getTimeWithDayTimeAndDeltaTime(std::int64_t time, std::int64_t hours,
                                                    std::int64_t minutes, std::int64_t seconds) {
  // Start of the UTC+8 day that contains time, plus the given parts. For 1600000000 the day is
  // 18518 and its start 1599926400; taking the shift off again turns the day number back into a
  // UTC moment.
  return GetDay(time) * kSecondsPerDay - kZoneShift + getTime(hours, minutes, seconds);
}

std::int64_t VKTime::getTimeWithCurrentDayTimeAndDeltaTime(std::int64_t hours,
                                                           std::int64_t minutes,
                                                           std::int64_t seconds) {
  return getTimeWithDayTimeAndDeltaTime(GetCurrentTime(), hours, minutes, seconds);
}

// Marks the current day as already seen, so the next CheckIsSameDay on that day answers true;
// without this call the first check answers false.
void VKTime::InitCheckIsSameDay() { state().tmpCheckTime_ = GetCurrentTime(); }

// Compares calendar days: the first check on a new day answers false, whatever the time of the
// previous check, and a clock that jumps back across midnight does not announce the day twice.
bool VKTime::CheckIsSameDay() {
  const std::int64_t now = GetCurrentTime();
  const std::optional<std::int64_t> last = state().tmpCheckTime_;
  if (!last) {
    state().tmpCheckTime_ = now;
    return false;
  }
  // An earlier day also counts as the same, and the later of the two times is kept. After a check
  // on day 10, a clock set back to day 9 answers true, and so does the return to day 10.
  const bool same = GetDay(now) <= GetDay(*last);
  state().tmpCheckTime_ = std::max(now, *last);
  return same;
}

// The offset in the local data is not touched, so offset() falls back to it afterwards.
void VKTime::reset() { state() = ClockState{}; }

}  // namespace mj
