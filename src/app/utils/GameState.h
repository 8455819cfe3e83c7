#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Table.h"

namespace mj {

// One state file: a map of values written as JSON, signed with an MD5 over that JSON and a signing
// secret, prefixed with a marker and enciphered as a whole. Saves go to a temporary file that is
// renamed over the old one, so an interrupted write never leaves a broken file; a file that failed
// to load is kept aside under a ".damaged" name before the first save replaces it.
class GameState {
 public:
  static constexpr int ERROR_INVALID_FILE_CONTENTS = -1;
  static constexpr int ERROR_HASH_MISS_MATCH = -2;
  static constexpr int ERROR_STATE_FILE_NOT_FOUND = -3;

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

  // Renames one file over another; replaceable so tests can fail the last step of a save.
  using Renamer = std::function<bool(const std::string& from, const std::string& to)>;

  GameState(EventListener listener, std::string dataFilename,
            std::optional<std::string> secretKey, std::string encodeSign = "");
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // A state file enciphered under the cipher key; errors are written to the error log.
  static std::shared_ptr<GameState> create(const std::string& cipherKey, std::string dataFilename,
                                           std::optional<std::string> secretKey,
                                           std::string encodeSign = "");

  std::optional<pf::Table> load();
  bool save(const pf::Table& values);
  // Saves `values` after `delay` seconds unless a delayed save is already pending; the write takes
  // the map as it stands when the timer fires, so every change of a burst goes out in one write.
  void delaySave(std::shared_ptr<const pf::Table> values, float delay);
  const std::string& getGameStatePath() const { return dataFilename__; }

  bool isEncodedContents__(const std::optional<std::string>& contents) const;
  // The signed clear text; none when the values cannot be written as JSON.
  std::optional<std::string> encode__(const pf::Table& values) const;
  DecodeResult decode__(const std::optional<std::string>& contents) const;

  bool isSavePending() const;
  // The error code of the last failed load, none after a good one.
  std::optional<int> getLastLoadError() const { return lastLoadError_; }
  void setRenamer(Renamer renamer) { renamer_ = std::move(renamer); }

  // Name under which a damaged file is kept: the path with ".damaged" and, if taken, a number.
  static std::string damagedCopyName(const std::string& path);

 private:
  bool valid() const { return static_cast<bool>(eventListener__); }
  std::optional<std::string> send(Event event) const;
  void failLoad(int errorCode, bool keepAside);
  bool writeFile(const std::string& bytes);

  EventListener eventListener__;
  std::string dataFilename__;
  std::optional<std::string> secretKey__;
  std::string encodeSign__;
  std::optional<std::uint64_t> delayHandle_;
  std::optional<int> lastLoadError_;
  bool keepAside_ = false;  // the file on disk failed to load and is kept before it is replaced
  Renamer renamer_;
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);  // expires with the state
};

}  // namespace mj
