// The keys of the social features in the key-value store: the user ids the title keeps across logins and whether
// the first-link reward is still to come.
#pragma once

namespace socialkeys {

constexpr const char* kUserId = "user-id";         // the id of the last successful login ("" before any)
constexpr const char* kOldUserId = "old-user-id";  // what "user-id" held before that login
constexpr const char* kFirstLink = "FacebookFirstLogin";  // true until the first account link has paid its reward
constexpr bool kFirstLinkDefault = true;

}  // namespace socialkeys
