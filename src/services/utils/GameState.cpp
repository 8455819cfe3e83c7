/*
 * Keeps one table of values in a file whose text passes through a listener; the one made by
 * create() ciphers it on save and deciphers it on load. With a secret key, the text also carries a
 * sign and an MD5 hash that loading checks. A save writes a temporary file, backs up a good
 * current file or moves a damaged one aside, then renames the temporary into place. A load turns
 * to the backup when the file exists but gives no usable values. lastGoodBytes_ links the two
 * paths: it holds the bytes last loaded or written.
 */
#include "services/utils/GameState.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "services/utils/Crypto.h"
#include "services/utils/Md5.h"
#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr const char* kDefaultSign = "vk_sign";

bool isMapOrList(const pf::Table& value) { return value.is_object() || value.is_array(); }

std::optional<pf::Table> parseJson(std::string_view text) { return pf::parseJson(text, "GameState"); }

// On POSIX, rename replaces an existing target in one step, so a reader finds either the old file
// or the new one, not a partly written one.
bool renameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Sends the line to the given log function, or to the application's log when there is none.
template <class... A>
void say(const GameState::LogLine& logLine, const char* format, const A&... args) {
  if (logLine) {
    logLine(formatLog(format, args...));
  } else {
    print_app(format, args...);
  }
}

// Removes what saves of this file killed midway left beside it.
void removeStaleTemps(const std::string& path, const GameState::LogLine& logLine) {
  for (const std::string& temp : pf::FileUtils::removeStaleTemps(path)) {
    say(logLine, "GameState - removing \"%s\", left by a save that did not finish", temp);
  }
}

}  // namespace

GameState::GameState(EventListener listener, std::string dataFilename,
                     std::optional<std::string> secretKey, std::string encodeSign) {
  // Either early return leaves the listener and file name unset, and the "new" event is not sent.
  if (!listener) {
    say(logLine_, "GameState.ctor() - invalid eventListener");
    return;
  }
  if (dataFilename.empty()) {
    say(logLine_, "GameState.ctor() - invalid dataFilename");
    return;
  }
  eventListener__ = std::move(listener);
  dataFilename__ = std::move(dataFilename);
  secretKey__ = std::move(secretKey);
  encodeSign__ = encodeSign.empty() ? kDefaultSign : std::move(encodeSign);
  renamer_ = renameFile;
  send({"new", dataFilename__, secretKey__.has_value(), std::nullopt, std::nullopt});
}

// A pending timer outlives the state harmlessly: it finds the state gone and writes nothing.
GameState::~GameState() = default;

std::shared_ptr<GameState> GameState::create(const std::string& cipherKey,
                                             std::string dataFilename,
                                             std::optional<std::string> secretKey,
                                             std::string encodeSign, LogLine logLine) {
  // The key and log function are captured by value because the listener outlives this call. Errors
  // are handled first, so an event with an error code is only logged; "new" carries no values and
  // gives none.
  auto listener = [cipherKey, logLine](const Event& event) -> std::optional<std::string> {
    if (event.errorCode) {
      say(logLine, "errorCode%d", *event.errorCode);
      return std::nullopt;
    }
    if (event.name == "save" && event.values) return Crypto::encryptXXTEA(*event.values, cipherKey);
    if (event.name == "load" && event.values) return Crypto::decryptXXTEA(*event.values, cipherKey);
    return std::nullopt;
  };
  auto state = std::make_shared<GameState>(std::move(listener), std::move(dataFilename),
                                           std::move(secretKey), std::move(encodeSign));
  // Set only after construction, so messages the constructor logs itself go to the application's
  // log. The listener already has its own copy.
  state->logLine_ = std::move(logLine);
  return state;
}

// The listener is called without a check, which is why load and save test valid() before they get
// here.
std::optional<std::string> GameState::send(Event event) const { return eventListener__(event); }

// Reads and decodes one file without changing any state, so it serves the data file and its backup
// alike. The raw bytes are returned along with the values, since callers need them for the backup
// and for later comparison.
GameState::Reading GameState::read(const std::string& path) const {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {{}, std::nullopt, ERROR_STATE_FILE_NOT_FOUND};
  pf::Result<std::string> file = pf::FileUtils::readRegularFile(path, kMaxFileSize);
  if (!file) {
    say(logLine_, "GameState - cannot read \"%s\": %s", path, file.error());
    return {{}, std::nullopt, ERROR_INVALID_FILE_CONTENTS};
  }
  Reading reading{std::move(file).value(), std::nullopt, std::nullopt};
  if (reading.bytes.empty()) {
    reading.errorCode = ERROR_INVALID_FILE_CONTENTS;
    return reading;
  }
  // This "load" event carries bytes and asks for the clear text. The one sent by load() carries a
  // file name and an error code instead, and its answer is ignored.
  const std::optional<std::string> clear =
      send({"load", "", secretKey__.has_value(), reading.bytes, std::nullopt});
  if (secretKey__) {
    DecodeResult result = decode__(clear);
    reading.values = std::move(result.values);
    reading.errorCode = result.errorCode;
  } else {
    std::optional<pf::Table> values = clear ? parseJson(*clear) : std::nullopt;
    if (values && isMapOrList(*values)) {
      reading.values = std::move(values);
    } else {
      reading.errorCode = ERROR_INVALID_FILE_CONTENTS;
    }
  }
  // A refused table is dropped without an error code. load() then sends no error event but still
  // tries the backup.
  if (reading.values && valuesCheck_ && !valuesCheck_(*reading.values)) {
    say(logLine_, "GameState - \"%s\" holds values of another kind", path);
    reading.values.reset();
  }
  return reading;
}

std::optional<pf::Table> GameState::load() {
  if (!valid()) return std::nullopt;
  // The backup is saved through temporaries of its own.
  removeStaleTemps(dataFilename__, logLine_);
  removeStaleTemps(backupName(dataFilename__), logLine_);
  Reading current = read(dataFilename__);
  // Forgotten before the outcome is known. If the backup is used, this stays empty, so the next
  // save examines the data file in full and moves it aside if it is still damaged.
  lastGoodBytes_.reset();
  if (current.values) {
    lastLoadError_.reset();
    lastGoodBytes_ = std::move(current.bytes);
    return std::move(current.values);
  }
  if (current.errorCode) {
    send({"load", dataFilename__, secretKey__.has_value(), std::nullopt, current.errorCode});
  }
  // An absent error code also differs from "not found", so a file that decoded to unusable values
  // reaches the backup as well. A missing file does not: it loads as nothing even if a backup
  // exists.
  if (current.errorCode != ERROR_STATE_FILE_NOT_FOUND) {
    Reading backup = read(backupName(dataFilename__));
    if (backup.values) {
      say(logLine_, "GameState.load() - \"%s\" is damaged, loaded its last good copy \"%s\"", dataFilename__,
                backupName(dataFilename__));
      lastLoadError_.reset();
      return std::move(backup.values);
    }
  }
  lastLoadError_ = current.errorCode;
  return std::nullopt;
}

bool GameState::save(const pf::Table& values) {
  if (!valid()) return false;
  if (!isMapOrList(values)) {
    say(logLine_, "GameState.save() - listener return invalid data");
    return false;
  }
  // Invalid UTF-8 in a text is replaced as it is written: a save never fails for a text.
  const std::string clear = secretKey__ ? encode__(values) : pf::dumpJson(values);
  const std::optional<std::string> bytes = send({"save", "", secretKey__.has_value(), clear, std::nullopt});
  // The size is measured after the listener has run, because reading applies the same limit to the
  // stored bytes. Exactly kMaxFileSize bytes are still written; one more is refused.
  if (bytes && bytes->size() > kMaxFileSize) {
    // A load would refuse it as damaged: the older file that loads stays instead.
    say(logLine_, "GameState.save() - \"%s\" would take %zu bytes, over the limit of %zu: not written", dataFilename__,
              bytes->size(), kMaxFileSize);
    return false;
  }
  if (!bytes || !writeFile(*bytes)) {
    say(logLine_, "GameState.save() - failed to write file \"%s\"", dataFilename__);
    return false;
  }
  say(logLine_, "GameState.save() - update file \"%s\"", dataFilename__);
  return true;
}

// The temporary is written first, so a failed write leaves the current file and its backup
// untouched. Only then is the current file preserved and replaced. Example: after loading A,
// saving B copies A to the backup and makes B the data file; saving C then makes B the backup.
bool GameState::writeFile(const std::string& bytes) {
  const std::optional<std::string> temp = pf::FileUtils::getInstance().writeTempFile(bytes, dataFilename__);
  if (!temp) return false;
  if (!keepCurrentFile() || !renamer_(*temp, dataFilename__)) {
    std::remove(temp->c_str());
    return false;
  }
  // Updated only after the rename succeeded, so it matches what this state last put on disk.
  lastGoodBytes_ = bytes;
  return true;
}

// The file about to be replaced is read again rather than trusted from the last load: another
// writer may have replaced it since. A good one becomes the backup; a damaged one is kept aside,
// and is not replaced when that fails. Bytes equal to the last good ones need no deciphering.
bool GameState::keepCurrentFile() {
  auto& files = pf::FileUtils::getInstance();
  if (lastGoodBytes_) {
    pf::Result<std::string> bytes = pf::FileUtils::readRegularFile(dataFilename__, kMaxFileSize);
    // A match proves the file is still the one that decoded well, so its bytes go straight to the
    // backup. Otherwise the full read below decides.
    if (bytes && bytes.value() == *lastGoodBytes_) {
      files.writeDataToFile(*lastGoodBytes_, backupName(dataFilename__));
      return true;
    }
  }
  const Reading current = read(dataFilename__);
  // On a first save there is nothing to preserve, and the rename may go ahead.
  if (current.errorCode == ERROR_STATE_FILE_NOT_FOUND) return true;
  if (!current.values) return keepDamagedCopy();
  // Without a fresh backup the older one stays; the save goes on.
  files.writeDataToFile(current.bytes, backupName(dataFilename__));
  return true;
}

// Shifts the older copies up by one age and moves the damaged file to age 0. With a limit of 3,
// ".damaged.2" is removed, ".damaged.1" becomes ".damaged.2", ".damaged" becomes ".damaged.1", and
// the data file becomes ".damaged". Only the last move decides the result, and false makes
// writeFile give up the save.
bool GameState::keepDamagedCopy() {
  removeOldDamagedCopies();
  auto& files = pf::FileUtils::getInstance();
  std::error_code ec;
  // Runs from the oldest age down, so each copy moves into a name that has just been vacated.
  for (int age = kKeptDamagedCopies - 1; age > 0; --age) {
    const std::string younger = damagedCopyName(dataFilename__, age - 1);
    // symlink_status looks at the link itself, so even a link whose target is gone is shifted.
    if (std::filesystem::exists(std::filesystem::symlink_status(younger, ec))) {
      files.renameFile(younger, damagedCopyName(dataFilename__, age));
    }
  }
  say(logLine_, "GameState.save() - keeping damaged \"%s\" as \"%s\"", dataFilename__,
            damagedCopyName(dataFilename__, 0));
  return files.renameFile(dataFilename__, damagedCopyName(dataFilename__, 0));
}

// Removes the copies of the ages that the next keep would push past the limit, and the piles an
// earlier numbering may have left.
void GameState::removeOldDamagedCopies() const {
  namespace fs = std::filesystem;
  const fs::path path(dataFilename__);
  const std::string prefix = path.filename().string() + ".damaged.";
  std::error_code ec;
  // Paths are collected first and removed after the loop, so the directory does not change while
  // it is being iterated.
  std::vector<fs::path> old;
  // A bare file name has no parent path, so the current directory is searched.
  for (const auto& entry : fs::directory_iterator(path.has_parent_path() ? path.parent_path() : ".", ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string age = name.substr(prefix.size());
    // At most eight digits are accepted, which keeps std::stoi within int. Names with any other
    // ending, such as ".damaged.old", are left alone.
    const bool isAge = !age.empty() && age.size() < 9 &&
                       std::all_of(age.begin(), age.end(), [](unsigned char c) { return std::isdigit(c); });
    if (isAge && std::stoi(age) >= kKeptDamagedCopies - 1) old.push_back(entry.path());
  }
  for (const fs::path& copy : old) fs::remove(copy, ec);
}

std::string GameState::damagedCopyName(const std::string& path, int age) {
  return age == 0 ? path + ".damaged" : path + ".damaged." + std::to_string(age);
}

// Requests made while a save is pending are dropped along with their values and do not extend the
// delay. The table is shared, not copied, so what gets written is its content when the timer
// fires.
void GameState::delaySave(std::shared_ptr<const pf::Table> values, float delay) {
  say(logLine_, "GameState.delaySave");
  if (!valid() || isSavePending()) return;
  std::weak_ptr<void> alive = alive_;
  delayHandle_ = pf::Director::getInstance().getScheduler().scheduleOnce(
      [this, alive, values = std::move(values)] {
        // Must come before any use of this, which may already be destroyed.
        if (alive.expired()) return;
        // Cleared before saving, so a delaySave made by the listener during the save is not taken
        // for a duplicate.
        delayHandle_.reset();
        save(*values);
      },
      delay, this);
}

// A timer the scheduler has dropped (its reset) no longer counts as pending.
bool GameState::isSavePending() const {
  return delayHandle_ && pf::Director::getInstance().getScheduler().isScheduled(*delayHandle_);
}

bool GameState::isEncodedContents__(const std::optional<std::string>& contents) const {
  return contents && std::string_view(*contents).starts_with(encodeSign__);
}

// Produces the sign followed by {"h": hash, "s": text}. The values are stored as one JSON string,
// not as a nested object, so that decode__ hashes exactly the same characters; writing the object
// out again could change them.
std::string GameState::encode__(const pf::Table& values) const {
  const std::string s = pf::dumpJson(values);
  const pf::Table envelope = {{"h", md5(s + secretKey__.value_or(""))}, {"s", s}};
  return encodeSign__ + envelope.dump();
}

// Undoes encode__ in order: sign, envelope, hash, then the values themselves. None as input means
// the listener could not decipher the bytes.
GameState::DecodeResult GameState::decode__(const std::optional<std::string>& contents) const {
  if (!contents) return {std::nullopt, ERROR_INVALID_FILE_CONTENTS};
  // Text without the sign is reported as a hash mismatch, not as invalid contents.
  if (!isEncodedContents__(contents)) return {std::nullopt, ERROR_HASH_MISS_MATCH};
  const std::optional<pf::Table> envelope =
      parseJson(std::string_view(*contents).substr(encodeSign__.size()));
  // The shape is checked before "h" and "s" are read as strings; the order of the tests matters,
  // since each relies on the one before.
  if (!envelope || !envelope->is_object() || !envelope->contains("s") ||
      !envelope->contains("h") || !(*envelope)["s"].is_string() || !(*envelope)["h"].is_string()) {
    say(logLine_, "GameState.decode__() - invalid contents");
    return {std::nullopt, ERROR_INVALID_FILE_CONTENTS};
  }
  const std::string& s = (*envelope)["s"].get_ref<const std::string&>();
  if (md5(s + secretKey__.value_or("")) != (*envelope)["h"].get_ref<const std::string&>()) {
    say(logLine_, "GameState.decode__() - invalid hash miss match");
    return {std::nullopt, ERROR_HASH_MISS_MATCH};
  }
  std::optional<pf::Table> values = parseJson(s);
  if (!values || !isMapOrList(*values)) {
    say(logLine_, "GameState.decode__() - invalid data");
    // The hash matched but the text is not a map or list: neither values nor an error code are
    // returned, which load() treats like a table refused by valuesCheck_.
    return {};
  }
  return {std::move(values), std::nullopt};
}

}  // namespace mj
