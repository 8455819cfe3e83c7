#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Table.h"

namespace mj {

// One state file: a map of values written as JSON, signed with an MD5 over that JSON and a signing
// secret, prefixed with a marker and enciphered as a whole. Saves go to a temporary file of their
// own that is renamed over the old one, so an interrupted write or a second writer never leaves a
// torn file. Before each replace, the file in place is read: a good one becomes the backup
// ("<path>.bak"), which a load falls back to when the file is damaged; a damaged one is kept
// aside as the newest of at most kKeptDamagedCopies damaged copies. A file still holding the
// very bytes this state last read or wrote is known good and is not deciphered again.
class GameState {
 public:
  static constexpr int ERROR_INVALID_FILE_CONTENTS = -1;
  static constexpr int ERROR_HASH_MISS_MATCH = -2;
  static constexpr int ERROR_STATE_FILE_NOT_FOUND = -3;

  // A larger file counts as damaged and is not read, and a save that would be larger is refused.
  static constexpr std::size_t kMaxFileSize = std::size_t{8} << 20;
  static constexpr int kKeptDamagedCopies = 3;

  // What the file's listener is told: "new", "load" or "save".
  struct Event {
    std::string name;
    std::string filename;                // "new" and failed "load"
    bool encode = false;                 // the signed form is in use
    std::optional<std::string> values;   // "load": bytes read; "save": clear text to write
    std::optional<int> errorCode;        // failed "load"
  };
  // Answers "load" with the deciphered clear text and "save" with the bytes to write.
  using EventListener = std::function<std::optional<std::string>(const Event&)>;

  struct DecodeResult {
    std::optional<pf::Table> values;
    std::optional<int> errorCode;
  };

  // Takes each of the file's log lines; none writes them to the app's log.
  using LogLine = std::function<void(const std::string& line)>;

  // Renames one file over another; replaceable so tests can fail the last step of a save.
  using Renamer = std::function<bool(const std::string& from, const std::string& to)>;
  // Whether loaded values are of the kind the owner stores; other values count as damage.
  using ValuesCheck = std::function<bool(const pf::Table&)>;

  GameState(EventListener listener, std::string dataFilename,
            std::optional<std::string> secretKey, std::string encodeSign = "");
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // A state file enciphered under the cipher key; its lines go to `logLine` (the launcher's store
  // writes to the launcher's log), else to the app's log.
  static std::shared_ptr<GameState> create(const std::string& cipherKey, std::string dataFilename,
                                           std::optional<std::string> secretKey,
                                           std::string encodeSign = "", LogLine logLine = {});

  // The values of the file, else of its backup when the file is damaged (logged); nothing when
  // the file is missing or neither loads.
  std::optional<pf::Table> load();
  bool save(const pf::Table& values);
  // Saves `values` after `delay` seconds unless a delayed save is already pending; the write takes
  // the map as it stands when the timer fires, so every change of a burst goes out in one write.
  void delaySave(std::shared_ptr<const pf::Table> values, float delay);
  const std::string& getGameStatePath() const { return dataFilename__; }

  bool isEncodedContents__(const std::optional<std::string>& contents) const;
  // The signed clear text; invalid UTF-8 in texts is replaced.
  std::string encode__(const pf::Table& values) const;
  DecodeResult decode__(const std::optional<std::string>& contents) const;

  bool isSavePending() const;
  // The error code of the last failed load, none after a good one (from the backup too).
  std::optional<int> getLastLoadError() const { return lastLoadError_; }
  void setRenamer(Renamer renamer) { renamer_ = std::move(renamer); }
  // By default every map or list is taken.
  void setValuesCheck(ValuesCheck check) { valuesCheck_ = std::move(check); }

  static std::string backupName(const std::string& path) { return path + ".bak"; }
  // Name of a damaged copy: the newest (age 0) is "<path>.damaged", older ones "<path>.damaged.<age>".
  static std::string damagedCopyName(const std::string& path, int age);

 private:
  // What one file holds: its bytes, and its values or the reason there are none.
  struct Reading {
    std::string bytes;
    std::optional<pf::Table> values;
    std::optional<int> errorCode;  // none without values: a sound envelope around unusable data
  };

  bool valid() const { return static_cast<bool>(eventListener__); }
  std::optional<std::string> send(Event event) const;
  Reading read(const std::string& path) const;
  bool writeFile(const std::string& bytes);
  bool keepCurrentFile();
  bool keepDamagedCopy();
  void removeOldDamagedCopies() const;

  EventListener eventListener__;
  std::string dataFilename__;
  std::optional<std::string> secretKey__;
  std::string encodeSign__;
  std::optional<std::uint64_t> delayHandle_;
  std::optional<int> lastLoadError_;
  // The bytes of the file as this state last loaded or wrote them, when they were good.
  std::optional<std::string> lastGoodBytes_;
  Renamer renamer_;
  ValuesCheck valuesCheck_;
  LogLine logLine_;
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);  // expires with the state
};

}  // namespace mj
