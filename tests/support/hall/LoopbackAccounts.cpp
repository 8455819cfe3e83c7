/*
 * Answers the register and login requests of a loopback game server and decides which tokens it
 * admits. Both requests end in answerFor, which issues a new token, saves, and fills the answer
 * template. Accounts are held by uid, with a second index from device to uid that has to change
 * together with them. Checks compare digests, because the plain password and token are known only
 * for accounts made or answered in this run. To have players survive a restart, keepIn is called
 * before the first request, and each later change then writes the whole list.
 */
#include "support/hall/LoopbackAccounts.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/TableReader.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

namespace {

constexpr int kOk = 200;
constexpr int kNoDevice = 400;

}  // namespace

// The handlers capture this, so the object has to stay at its address for as long as the server
// may call them.
LoopbackAccounts::LoopbackAccounts(LoopbackGameServer& server, pf::Table answer, std::int64_t firstUid)
    : template_(std::move(answer)),
      nextUid_(firstUid),
      authenticator_(std::make_shared<LoopbackGameServer::Authenticator>(
          [this](std::int64_t uid, const std::string& token) { return admits(uid, token); })) {
  server.setAnswerer(mj::REQUEST_USER_REGISER, [this](const LoopbackGameServer::Received& r) { return answerRegister(r); });
  server.setAnswerer(mj::REQUEST_USER_LOGIN, [this](const LoopbackGameServer::Received& r) { return answerLogin(r); });
  server.setAuthenticator(authenticator_);
}

// The file stays set even when a failure is returned, so players made afterwards are still saved
// to this path.
pf::Result<std::size_t> LoopbackAccounts::keepIn(const std::filesystem::path& file) {
  file_.emplace(file);
  const auto kept = file_->load();
  if (kept && !kept.value().removedTemps.empty()) {
    std::fprintf(stderr, "%s: %zu temporaries of saves that did not finish are removed\n", file.c_str(),
                 kept.value().removedTemps.size());
  }
  // A file not taken whole is set aside before anything is written over it.
  if (!kept || !kept.value().refusals.empty()) {
    for (const std::string& refusal : kept ? kept.value().refusals : std::vector<std::string>{kept.error()}) {
      std::fprintf(stderr, "%s: a row is refused: %s\n", file.c_str(), refusal.c_str());
    }
    const auto aside = file_->setAside();
    std::fprintf(stderr, "%s\n", aside ? (file.string() + " is kept as " + aside.value().string()).c_str() : aside.error().c_str());
  }
  if (!kept) return pf::Result<std::size_t>::failure(kept.error());
  // The plain password and token are left empty, since the file holds only their digests. The next
  // uid moves past the kept ones: starting from 100 with 100 and 104 kept, it becomes 105, given
  // that both lie below kLastUid.
  for (const LoopbackAccountFile::Entry& e : kept.value().entries) {
    accounts_[e.uid] = {e.uid, e.device, "", "", e.passwordDigest, e.tokenDigest};
    devices_[e.device] = e.uid;
    // New players keep to the uids every player of the hall has.
    if (e.uid < kLastUid) nextUid_ = std::max(nextUid_, e.uid + 1);
  }
  // The file was moved away above, so the accepted rows are written back at once. Otherwise a
  // restart before the next change would find no players.
  if (!kept.value().refusals.empty()) save();
  return pf::Result<std::size_t>::success(kept.value().entries.size());
}

// Without keepIn the accounts live in memory only. A failed write is reported but undoes nothing
// in memory.
void LoopbackAccounts::save() const {
  if (!file_) return;
  std::vector<LoopbackAccountFile::Entry> entries;
  for (const auto& [uid, a] : accounts_) entries.push_back({uid, a.device, a.passwordDigest, a.tokenDigest});
  if (!file_->save(entries)) std::fprintf(stderr, "the players could not be kept in %s\n", file_->path().c_str());
}

std::vector<std::int64_t> LoopbackAccounts::uids() const {
  std::vector<std::int64_t> out;
  for (const auto& [uid, account] : accounts_) out.push_back(uid);
  return out;
}

const LoopbackAccounts::Account* LoopbackAccounts::accountOf(std::int64_t uid) const {
  const auto found = accounts_.find(uid);
  return found == accounts_.end() ? nullptr : &found->second;
}

const LoopbackAccounts::Account* LoopbackAccounts::accountOfDevice(const std::string& device) const {
  const auto found = devices_.find(device);
  return found == devices_.end() ? nullptr : accountOf(found->second);
}

// Works for players loaded from the file too, as only the digest is needed. Since answerFor
// overwrites that digest, just the latest token is admitted.
bool LoopbackAccounts::admits(std::int64_t uid, const std::string& token) const {
  const Account* account = accountOf(uid);
  return account && !token.empty() && account->tokenDigest == LoopbackAccountFile::digestOf(token);
}

bool LoopbackAccounts::isPassword(std::int64_t uid, const std::string& password) const {
  const Account* account = accountOf(uid);
  return account && !password.empty() && account->passwordDigest == LoopbackAccountFile::digestOf(password);
}

// An unknown uid or an empty password is ignored silently. The token is left alone, so a player
// already admitted keeps his.
void LoopbackAccounts::changePassword(std::int64_t uid, const std::string& password) {
  const auto found = accounts_.find(uid);
  if (found == accounts_.end() || password.empty()) return;
  found->second.password = password;
  found->second.passwordDigest = LoopbackAccountFile::digestOf(password);
  save();
}

LoopbackProfile::PasswordBook LoopbackAccounts::passwordBook() {
  return {[this](std::int64_t uid, const std::string& password) { return isPassword(uid, password); },
          [this](std::int64_t uid, const std::string& password) { changePassword(uid, password); }};
}

// Finds the device's account or makes one. The device index is filled and the account saved before
// welcome_ runs, so a lookup from that callback already finds the player.
const LoopbackAccounts::Account& LoopbackAccounts::playerOf(const std::string& device) {
  if (const Account* known = accountOfDevice(device)) return *known;
  const std::int64_t uid = nextUid_++;
  Account& account = accounts_[uid];
  account.uid = uid;
  account.device = device;
  account.password = LoopbackAccountFile::newSecret();
  account.passwordDigest = LoopbackAccountFile::digestOf(account.password);
  account.token = LoopbackAccountFile::newSecret();
  account.tokenDigest = LoopbackAccountFile::digestOf(account.token);
  devices_[device] = uid;
  save();
  if (welcome_) welcome_(account);
  return account;
}

pf::Table LoopbackAccounts::answerRegister(const LoopbackGameServer::Received& request) {
  // The "uuid" field comes first, and "udid" is read only when that is empty.
  std::string device = pf::TableReader::fieldOr(request.record, "uuid", "");
  if (device.empty()) device = pf::TableReader::fieldOr(request.record, "udid", "");
  if (device.empty()) return {{"code", kNoDevice}, {"errorMsg", "没有设备号"}};
  // Has to be asked before playerOf, which creates the account and would make every device look
  // known.
  const bool known = accountOfDevice(device) != nullptr;
  playerOf(device);
  return answerFor(accounts_[devices_[device]], known ? mj::NetCode::USR::ALREADY_REGISTER : kOk);
}

pf::Table LoopbackAccounts::answerLogin(const LoopbackGameServer::Received& request) {
  const std::int64_t uid = pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
  const std::string password = pf::TableReader::fieldOr(request.record, "password", "");
  // An unknown uid, an empty password and a wrong one all get the same code. Passing this check
  // also proves that the account exists, so the lookup below inserts nothing.
  if (!isPassword(uid, password)) return {{"code", mj::NetCode::USR::LOGIN_PASSWORD_ERROR}};
  Account& account = accounts_[uid];
  // After a restart the plain password is empty. Putting it back here keeps answerFor from
  // replacing it.
  account.password = password;
  return answerFor(account, kOk);
}

pf::Table LoopbackAccounts::answerFor(Account& account, int code) {
  // Reached when a device kept from an earlier run registers again: the answer must carry a
  // password, but only its digest is known. A new one is made, and the old one stops working.
  if (account.password.empty()) {
    account.password = LoopbackAccountFile::newSecret();
    account.passwordDigest = LoopbackAccountFile::digestOf(account.password);
  }
  // Replaces the token on each answer, including the one playerOf has just made for a new player.
  account.token = LoopbackAccountFile::newSecret();
  account.tokenDigest = LoopbackAccountFile::digestOf(account.token);
  save();
  pf::Table answer = template_;
  // The account's fields overwrite those of the same name in the template copy; the template
  // itself stays unchanged for the next answer.
  answer.update(pf::Table{{"code", code}, {"uid", account.uid}, {"password", account.password}, {"token", account.token}});
  if (serverTime_) answer["sysTime"] = serverTime_();
  return answer;
}

}  // namespace testsupport
