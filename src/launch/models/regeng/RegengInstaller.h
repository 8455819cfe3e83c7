#pragma once
#include <functional>
#include <string>
#include <vector>

namespace mj::launch {

// Installs a staged hot update so that a kill at any moment leaves a usable version. The new set is
// built beside the hot-update directory (its current files plus the replaced ones), its installed
// list and then its version record written last and synced, and switched in by two renames; the
// staging directory goes only after the switch. The boot finishes a switch the record proves complete
// and discards any other.
class RegengInstaller {
 public:
  struct Plan {
    std::string writable;               // the writable directory, with its trailing "/"
    std::vector<std::string> replaced;  // relative paths staged in "regeng_temp/"
    std::string flistText;              // the installed list
    std::string versionText;            // the version record
  };
  using Step = std::function<bool()>;

  static constexpr const char* kRegengDir = "regeng/";
  static constexpr const char* kTempDir = "regeng_temp/";
  static constexpr const char* kNewDir = "regeng_new/";
  static constexpr const char* kOldDir = "regeng_old/";

  explicit RegengInstaller(Plan plan) : plan_(std::move(plan)) {}

  // The installation in its steps, in order; each returns false (and logs why) when it failed, and
  // the rest must not run then.
  std::vector<Step> steps();
  // Runs every step; false at the first that fails. Then what the steps built goes and the old
  // version stays in use.
  bool install();
  const std::string& error() const { return error_; }

  // At boot, before the version record is read: completes or drops an installation a kill cut off.
  static void finishInterruptedSwitch(const std::string& writable);

 private:
  bool buildNewSet();
  bool copyReplaced();
  bool writeSynced(const std::string& name, const std::string& text);
  bool moveOldAside();
  bool switchNewIn();
  bool dropOld();
  bool dropStaging();
  bool fail(const std::string& what);
  void discardNewSet();

  Plan plan_;
  std::string error_;
};

}  // namespace mj::launch
