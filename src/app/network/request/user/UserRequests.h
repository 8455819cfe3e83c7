#pragma once
#include <any>
#include <optional>
#include <string>

#include "app/models/relief/ReliefData.h"
#include "app/models/user/UserData.h"
#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
#include "app/network/RequestConversions.h"
#include "platform/base/Table.h"

// The account messages. Each class sends under its message constant unless the creator names
// another message; answers are handed on as they are unless a class says otherwise.
namespace mj {

// Authenticates the socket session: uid, token.
class RequestConnectEntry : public RequestBase {
 public:
  explicit RequestConnectEntry(pf::Table requestModel, Callback callback = nullptr,
                               std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_CONNECT_ENTRY)) {}
};

// Logs in over HTTP at the login server: uid, version, password, channel, apn, operator, platform,
// appVerison, uuid, udid.
class RequestLogin : public RequestBase {
 public:
  explicit RequestLogin(pf::Table requestModel, Callback callback = nullptr,
                        std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_LOGIN)) {}
};

// Registers a new account over HTTP at the login server: version, uuid, device, sysVer, channel, apn,
// operator, platform, udid, appVerison.
class RequestRegister : public RequestBase {
 public:
  explicit RequestRegister(pf::Table requestModel, Callback callback = nullptr,
                           std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_REGISER)) {}
};

// Takes the relief: uid, index.
class RequestReliefAward : public RequestBase {
 public:
  explicit RequestReliefAward(pf::Table requestModel, Callback callback = nullptr,
                              std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_RELIEF_AWARD)) {}
};

// Asks for the relief offer: uid. The answer is a ReliefDataPtr.
class RequestReliefInfo : public RequestBase {
 public:
  explicit RequestReliefInfo(pf::Table requestModel, Callback callback = nullptr,
                             std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_RELIEF_INFO)) {}
  std::any responseData2Model(const pf::Table& answer) override { return answerRecord<ReliefData>(answer); }
};

// Asks for the own profile: uid, gameId, minGold, versionCode, sysLastTime, usrLastTime. The answer is a
// UserDataPtr, also for a failure answer.
class RequestSelfInfo : public RequestBase {
 public:
  explicit RequestSelfInfo(pf::Table requestModel, Callback callback = nullptr,
                           std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_SELF_INFO)) {}
  std::any responseData2Model(const pf::Table& answer) override { return answerUserRecord(answer); }
};

// Changes the password: uid, oldPassword, newPassword.
class RequestSetPassword : public RequestBase {
 public:
  explicit RequestSetPassword(pf::Table requestModel, Callback callback = nullptr,
                              std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_SETTING_PASSWORD)) {}
};

// Changes profile fields: the changed fields plus uid.
class RequestSetUserInfo : public RequestBase {
 public:
  explicit RequestSetUserInfo(pf::Table requestModel, Callback callback = nullptr,
                              std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_SETTING_INFO)) {}
};

// Uploads a head image over HTTP to the resource server: uid, big, small (the image files' bytes).
class RequestUploadImage : public RequestBase {
 public:
  explicit RequestUploadImage(pf::Table requestModel, Callback callback = nullptr,
                              std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_UPLOAD_IMAGE)) {}
};

// Asks for a player's record: uid. The answer is a UserDataPtr, also for a failure answer.
class RequestUserInfo : public RequestBase {
 public:
  explicit RequestUserInfo(pf::Table requestModel, Callback callback = nullptr,
                           std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUEST_USER_INFO)) {}
  std::any responseData2Model(const pf::Table& answer) override { return answerUserRecord(answer); }
};

}  // namespace mj
