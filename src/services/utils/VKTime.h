#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace mj {

// The game's clock: the device clock corrected by the offset learnt from the game server, and the
// game's calendar day, which runs from midnight to midnight in UTC+8 whatever the device's zone.
// All times are whole seconds since 1970-01-01 00:00 UTC.
class VKTime {
 public:
  static constexpr int kHoursPerDay = 24;
  static constexpr int kMinutesPerHour = 60;
  static constexpr int kSecondsPerMinute = 60;
  static constexpr std::int64_t kSecondsPerHour = 3600;
  static constexpr std::int64_t kSecondsPerDay = 86400;
  static constexpr std::int64_t kZoneShift = 28800;

  struct TimeForm {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    bool operator==(const TimeForm&) const = default;
  };

  // Where the device time comes from; tests tie it to the virtual scheduler clock.
  using DeviceClock = std::function<std::int64_t()>;
  static void setDeviceClock(DeviceClock clock);
  static std::int64_t getDeviceTime();

  static void SynTime(std::int64_t serverTime);
  static std::int64_t GetCurrentTime();
  static std::int64_t GetDay(std::int64_t time);
  static std::int64_t GetToday();
  static bool IsToday(std::optional<std::int64_t> time);
  static bool isSameDay(std::int64_t a, std::int64_t b);
  static std::int64_t getDeltaDay(std::int64_t a, std::int64_t b);
  static std::int64_t getTime(std::int64_t hours = 0, std::int64_t minutes = 0,
                              std::int64_t seconds = 0);
  static TimeForm convertTimeForm(std::int64_t time, bool shift = false);
  static std::int64_t getTimeWithTimeAndDeltaTime(std::int64_t time, std::int64_t hours = 0,
                                                  std::int64_t minutes = 0,
                                                  std::int64_t seconds = 0);
  static std::int64_t getTimeWithCurrentTimeAndDeltaTime(std::int64_t hours = 0,
                                                         std::int64_t minutes = 0,
                                                         std::int64_t seconds = 0);
  static std::int64_t getTimeWithDayTimeAndDeltaTime(std::int64_t time, std::int64_t hours = 0,
                                                     std::int64_t minutes = 0,
                                                     std::int64_t seconds = 0);
  static std::int64_t getTimeWithCurrentDayTimeAndDeltaTime(std::int64_t hours = 0,
                                                            std::int64_t minutes = 0,
                                                            std::int64_t seconds = 0);

  static void InitCheckIsSameDay();
  static bool CheckIsSameDay();

  // Forgets the offset of this run and the last day check, and restores the device clock.
  static void reset();

 private:
  static std::int64_t offset();
};

}  // namespace mj
