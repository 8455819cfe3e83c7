/*
 * Implements the four host interfaces of the rules engine with the application's log, scheduler,
 * local data and file search, and binds one object for each. The adapters keep no state: each call
 * looks up the current log, director or stored value.
 */
#include "app/AppRulesHost.h"

#include "rules/mahjongLogic/MjHostValues.h"
#include "rules/mahjongLogic/MjResourceReader.h"
#include "rules/mahjongLogic/MjRulesLog.h"
#include "rules/mahjongLogic/MjStepScheduler.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/LogDump.h"
#include "services/utils/VKData.h"
#include "platform/base/BuildConfig.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineStepScheduler.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

class AppRulesLog : public MjRulesLog {
 public:
  // With no log object the answer is off, and the null pointer is not followed.
  bool isInfoOn() const override {
    const Log* log = Log::get();
    return log && log->isFamilyOn(LogFamily::Info);
  }
  // The text goes in as an argument, so a percent sign inside it is printed and not read as a
  // format.
  void info(const std::string& text) override { printInfo("%s", text); }
  void dump(const pf::Table& value, const std::string& description,
            const pf::SourceLocation& from) override {
    mj::writeDump(LogFamily::Dump, LogValue(value), description, 3, from);
  }
  void reportError(const std::string& message) override { ErrorTrace::debugTrace(message); }
};

// The engine scheduler of the moment (the director may be replaced between rounds of tests).
class AppStepScheduler : public MjStepScheduler {
 public:
  std::unique_ptr<Ticker> startTicker(std::function<void()> tick, const void* target,
                                      float interval) override {
    // The wrapper lives only for this call; the caller owns the ticker it returns.
    pf::EngineStepScheduler frames(pf::Director::getInstance().getScheduler());
    return frames.startTicker(std::move(tick), target, interval);
  }
};

class AppHostValues : public MjHostValues {
 public:
  std::string getUserDataSavePath() const override {
    return gAppMiddleMgr().device_getUserDataSavePath();
  }
  int getTestWinPoint() const override { return storedPointId(kTestGuoBiaoWinPoint); }
  int getTestSiChuanWinPoint() const override { return storedPointId(kTestSiChuanWinPoint); }

 private:
  // A pattern id stored under the key; 0 when none is, or not a positive number. Release builds
  // force no pattern, whatever the store holds.
  static int storedPointId(const char* key) {
    // Returns before the store is read in a release build.
    if constexpr (pf::kIsRelease) return 0;
    const pf::Table& data = VKData();
    auto it = data.find(key);
    if (it == data.end() || !it->is_number() || it->get<double>() <= 0) return 0;
    // The fraction is cut off: a stored 12.7 gives 12. A stored text or -3 has already given 0
    // above.
    return static_cast<int>(it->get<double>());
  }
  // Unlike the pattern ids, a negative or fractional number passes unchanged: -2.5 stays -2.5. A
  // missing key or another type gives 0.
  double getDeveloperNumber(const std::string& key) const override {
    if (pf::kIsRelease) return 0;
    const pf::Table& data = VKData();
    auto it = data.find(key);
    return it != data.end() && it->is_number() ? it->get<double>() : 0;
  }
};

class AppResourceReader : public MjResourceReader {
 public:
  std::optional<std::string> readResource(const std::string& name) const override {
    const pf::FileUtils& files = pf::FileUtils::getInstance();
    // None tells the engine that there is no such file, as distinct from the contents of one.
    if (!files.isFileExist(name)) return std::nullopt;  // a missing file is no fault here
    return files.readFile(name);
  }
};

}  // namespace

void AppRulesHost::bind() {
  MjRulesLog::bind(std::make_shared<AppRulesLog>());
  MjStepScheduler::bind(std::make_shared<AppStepScheduler>());
  MjHostValues::bind(std::make_shared<AppHostValues>());
  MjResourceReader::bind(std::make_shared<AppResourceReader>());
}

}  // namespace mj
