#include "app/utils/GameState.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/utils/Crypto.h"
#include "app/utils/Md5.h"
#include "app/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

constexpr const char* kDefaultSign = "vk_sign";

bool isMapOrList(const pf::Table& value) { return value.is_object() || value.is_array(); }

std::optional<pf::Table> parseJson(std::string_view text) { return pf::parseJson(text, nullptr, "GameState"); }

// Bytes of the whole file; none when it cannot be read.
std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Writes the bytes and forces them to the disk before the caller renames the file into place.
bool writeDurably(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

bool renameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

GameState::GameState(EventListener listener, std::string dataFilename,
                     std::optional<std::string> secretKey, std::string encodeSign) {
  if (!listener) {
    print_app("GameState.ctor() - invalid eventListener");
    return;
  }
  if (dataFilename.empty()) {
    print_app("GameState.ctor() - invalid dataFilename");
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
                                             std::string encodeSign) {
  auto listener = [cipherKey](const Event& event) -> std::optional<std::string> {
    if (event.errorCode) {
      print_app("errorCode%d", *event.errorCode);
      return std::nullopt;
    }
    if (event.name == "save" && event.values) return Crypto::encryptXXTEA(*event.values, cipherKey);
    if (event.name == "load" && event.values) return Crypto::decryptXXTEA(*event.values, cipherKey);
    return std::nullopt;
  };
  return std::make_shared<GameState>(std::move(listener), std::move(dataFilename),
                                     std::move(secretKey), std::move(encodeSign));
}

std::optional<std::string> GameState::send(Event event) const { return eventListener__(event); }

void GameState::failLoad(int errorCode, bool keepAside) {
  lastLoadError_ = errorCode;
  keepAside_ = keepAside;
  send({"load", dataFilename__, secretKey__.has_value(), std::nullopt, errorCode});
}

std::optional<pf::Table> GameState::load() {
  if (!valid()) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::exists(dataFilename__, ec)) {
    failLoad(ERROR_STATE_FILE_NOT_FOUND, false);
    return std::nullopt;
  }
  const std::optional<std::string> bytes = readWhole(dataFilename__);
  if (!bytes || bytes->empty()) {
    failLoad(ERROR_INVALID_FILE_CONTENTS, true);
    return std::nullopt;
  }
  const std::optional<std::string> clear =
      send({"load", "", secretKey__.has_value(), *bytes, std::nullopt});
  if (secretKey__) {
    DecodeResult result = decode__(clear);
    if (result.errorCode) {
      failLoad(*result.errorCode, true);
      return std::nullopt;
    }
    if (!result.values) {
      // A sound envelope around unusable data: no error event, but the file is still kept aside.
      lastLoadError_.reset();
      keepAside_ = true;
      return std::nullopt;
    }
    lastLoadError_.reset();
    keepAside_ = false;
    return result.values;
  }
  std::optional<pf::Table> values = clear ? parseJson(*clear) : std::nullopt;
  if (!values || !isMapOrList(*values)) {
    failLoad(ERROR_INVALID_FILE_CONTENTS, true);
    return std::nullopt;
  }
  lastLoadError_.reset();
  keepAside_ = false;
  return values;
}

bool GameState::save(const pf::Table& values) {
  if (!valid()) return false;
  if (!isMapOrList(values)) {
    print_app("GameState.save() - listener return invalid data");
    return false;
  }
  std::optional<std::string> clear;
  if (secretKey__) {
    clear = encode__(values);
  } else {
    try {
      clear = values.dump();
    } catch (const pf::Table::exception&) {
    }
  }
  bool written = false;
  if (clear) {
    const std::optional<std::string> bytes =
        send({"save", "", secretKey__.has_value(), *clear, std::nullopt});
    written = bytes && writeFile(*bytes);
  } else {
    // Writing "{}" here would wipe every stored value; the old file stays as it is instead.
    print_app("GameState.save() - values cannot be written as JSON");
  }
  print_app("GameState.save() - update file \"%s\"", dataFilename__);
  return written;
}

bool GameState::writeFile(const std::string& bytes) {
  const std::string temp = dataFilename__ + ".tmp";
  if (!writeDurably(temp, bytes)) {
    std::remove(temp.c_str());
    return false;
  }
  if (keepAside_) {
    std::error_code ec;
    if (std::filesystem::exists(dataFilename__, ec) &&
        !renamer_(dataFilename__, damagedCopyName(dataFilename__))) {
      std::remove(temp.c_str());
      return false;
    }
    keepAside_ = false;
  }
  if (!renamer_(temp, dataFilename__)) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::string GameState::damagedCopyName(const std::string& path) {
  std::error_code ec;
  std::string name = path + ".damaged";
  for (int n = 1; std::filesystem::exists(name, ec); ++n) {
    name = path + ".damaged." + std::to_string(n);
  }
  return name;
}

void GameState::delaySave(std::shared_ptr<const pf::Table> values, float delay) {
  print_app("GameState.delaySave");
  if (!valid() || isSavePending()) return;
  std::weak_ptr<void> alive = alive_;
  delayHandle_ = pf::Director::getInstance().getScheduler().scheduleOnce(
      [this, alive, values = std::move(values)] {
        if (alive.expired()) return;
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

std::optional<std::string> GameState::encode__(const pf::Table& values) const {
  std::string s;
  try {
    s = values.dump();
  } catch (const pf::Table::exception&) {
    return std::nullopt;
  }
  const pf::Table envelope = {{"h", md5(s + secretKey__.value_or(""))}, {"s", s}};
  return encodeSign__ + envelope.dump();
}

GameState::DecodeResult GameState::decode__(const std::optional<std::string>& contents) const {
  if (!contents) return {std::nullopt, ERROR_INVALID_FILE_CONTENTS};
  if (!isEncodedContents__(contents)) return {std::nullopt, ERROR_HASH_MISS_MATCH};
  const std::optional<pf::Table> envelope =
      parseJson(std::string_view(*contents).substr(encodeSign__.size()));
  if (!envelope || !envelope->is_object() || !envelope->contains("s") ||
      !envelope->contains("h") || !(*envelope)["s"].is_string() || !(*envelope)["h"].is_string()) {
    print_app("GameState.decode__() - invalid contents");
    return {std::nullopt, ERROR_INVALID_FILE_CONTENTS};
  }
  const std::string& s = (*envelope)["s"].get_ref<const std::string&>();
  if (md5(s + secretKey__.value_or("")) != (*envelope)["h"].get_ref<const std::string&>()) {
    print_app("GameState.decode__() - invalid hash miss match");
    return {std::nullopt, ERROR_HASH_MISS_MATCH};
  }
  std::optional<pf::Table> values = parseJson(s);
  if (!values || !isMapOrList(*values)) {
    print_app("GameState.decode__() - invalid data");
    return {};
  }
  return {std::move(values), std::nullopt};
}

}  // namespace mj
