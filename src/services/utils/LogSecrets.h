#pragma once
#include <string>
#include <string_view>

#include "platform/base/Table.h"

namespace mj {

// Keys whose values never reach a log: passwords, tokens, signing secrets and signatures.
bool isSecretKey(std::string_view key);

// A copy of the table in which every value under a secret key reads "***", at any depth.
pf::Table redactSecrets(const pf::Table& table);

// The table a request or its answer is logged as: the player's phone, name and postal address in the
// exchange requests (kept only in the enciphered local data and sent to the server) read as "***".
pf::Table redactPersonalDetails(std::string_view message, const pf::Table& table);

// The address with the value of every secret query parameter (a signature, a token) read as "***".
std::string redactUrlSecrets(std::string_view url);

inline constexpr const char* kRedactedText = "***";

}  // namespace mj
