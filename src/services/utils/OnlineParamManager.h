#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// The online parameters: feature switches and texts steered from the parameter server, per sales
// channel and, for switches, per app version code. The last answer taken is kept in a state file;
// questions are answered in this order: a developer test value, the fetched value for this
// channel, the value the native package carries, the built-in default (ConfigDefaultValueMap).
class OnlineParamManager {
 public:
  // The marker that stands for "no value" in the caches and in questions to the native package.
  static constexpr const char* kNull = "null";

  OnlineParamManager();
  ~OnlineParamManager();

  void init();
  void initGameState();
  void saveParams(std::int64_t time, const pf::Table& params);
  void initParams();
  const pf::Table& getParamMap() const { return paramsMap_; }

  // The fetched value for this channel as text, or "null".
  std::string getValue(const std::string& key);
  std::optional<pf::Table> getTestValue(const std::string& key) const;
  // A text parameter (the built-in default may be another kind of value).
  pf::Table getNormalValue(const std::string& key);
  // The same as text; "" where it is none.
  std::string getNormalText(const std::string& key);
  // A switch given as a truth value.
  bool getBoolValue(const std::string& key);
  // A switch given as a list of app version codes; every switch of the client is read this way.
  bool getBoolValueWithVersionCode(const std::string& key);

  static bool boolWithString(const pf::Table& value);
  // The value of the first channel list of the entry that names the channel; the member "0" (all
  // channels) answers only when no other list names it.
  static std::optional<std::string> getValueWithChannelId(const pf::Table& entry, int channelId);
  static bool isContainValue(const std::optional<std::string>& list, const std::string& item);

  // Asks the parameter server of the server settings; false, asking nothing, when there is none.
  bool requestOnlineConfig(std::int64_t time);
  // Takes an answer with code 200, a numeric time and a map of parameters; anything else (or
  // nothing) keeps the parameters in use.
  void responseOnlineConfig(const std::optional<pf::Table>& answer);
  std::string getOSPlatformType();

 private:
  pf::Table defaultValue(const std::string& key) const;
  std::string nativeValue(const std::string& key) const;

  std::shared_ptr<pf::Table> state_;
  std::shared_ptr<GameState> gameState_;
  pf::Table paramsMap_ = pf::Table::object();
  std::map<std::string, std::string> tmpValueMap_;
  std::map<std::string, std::string> tmpNormalValueMap_;
  std::map<std::string, std::optional<bool>> tmpBoolValueMap_;         // none: the null marker
  std::map<std::string, std::optional<bool>> tmpVersionBoolValueMap_;  // none: the null marker
  std::string osPlatformType_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers after destruction are dropped
};

// The manager bound during initialisation (gParamsManager and gOnlineParamMgr), none until then.
OnlineParamManager* gParamsManager();
OnlineParamManager* gOnlineParamMgr();
void bindOnlineParamManager(OnlineParamManager* manager);

}  // namespace mj
