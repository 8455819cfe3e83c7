#pragma once
#include <any>

#include "services/models/relief/ReliefData.h"
#include "services/models/user/UserData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The account messages. Each class sends under its message constant unless the creator names
// another message; answers are handed on as they are unless a class says otherwise.
namespace mj {

// Authenticates the socket session: uid, token.
class RequestConnectEntry : public NamedRequest<REQUEST_CONNECT_ENTRY> {
 public:
  using NamedRequest::NamedRequest;
};

// Logs in over HTTP at the login server: uid, version, password, channel, apn, operator, platform,
// appVerison, uuid, udid.
class RequestLogin : public NamedRequest<REQUEST_USER_LOGIN> {
 public:
  using NamedRequest::NamedRequest;
};

// Registers a new account over HTTP at the login server: version, uuid, device, sysVer, channel, apn,
// operator, platform, udid, appVerison.
class RequestRegister : public NamedRequest<REQUEST_USER_REGISER> {
 public:
  using NamedRequest::NamedRequest;
};

// Takes the relief: uid, index.
class RequestReliefAward : public NamedRequest<REQUEST_USER_RELIEF_AWARD> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the relief offer: uid. The answer is a ReliefDataPtr.
class RequestReliefInfo : public NamedRequest<REQUEST_USER_RELIEF_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerRecord<ReliefData>(answer); }
};

// Asks for the own profile: uid, gameId, minGold, versionCode, sysLastTime, usrLastTime. The answer is a
// UserDataPtr, also for a failure answer.
class RequestSelfInfo : public NamedRequest<REQUEST_USER_SELF_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerUserRecord(answer); }
};

// Changes the password: uid, oldPassword, newPassword.
class RequestSetPassword : public NamedRequest<REQUEST_USER_SETTING_PASSWORD> {
 public:
  using NamedRequest::NamedRequest;
};

// Changes profile fields: the changed fields plus uid.
class RequestSetUserInfo : public NamedRequest<REQUEST_USER_SETTING_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Uploads a head image over HTTP to the resource server: uid, big, small (the image files' bytes).
class RequestUploadImage : public NamedRequest<REQUEST_UPLOAD_IMAGE> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for a player's record: uid. The answer is a UserDataPtr, also for a failure answer.
class RequestUserInfo : public NamedRequest<REQUEST_USER_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerUserRecord(answer); }
};

}  // namespace mj
