#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

struct UserVO;

/// News of the player's account, on the global dispatcher.
struct UserEvent : Event {
    static constexpr EventType<UserEvent> USER_DATA_CHANGE{"userData"};
    static constexpr EventType<UserEvent> USER_LOADED{"userLoaded"};
    static constexpr EventType<UserEvent> USER_LOGIN{"userLogin"};
    static constexpr EventType<UserEvent> USER_LOGIN_FAILED{"userLoginFailed"};
    static constexpr EventType<UserEvent> USER_LOGOUT{"userLogout"};
    static constexpr EventType<UserEvent> USER_LOCK_REMOVED{"userLockRemoved"};
    static constexpr EventType<UserEvent> LOCALE_CHANGE{"localeChange"};
    static constexpr EventType<UserEvent> FRIENDS_CHANGE{"friendsChange"};
    static constexpr EventType<UserEvent> FRIENDS_LIVES_SENT{"friendsLivesSent"};

    const UserVO* user = nullptr; // USER_DATA_CHANGE.
    int price = 0;                // USER_LOCK_REMOVED: the coins paid, 0 when the wait ended.
    int lockId = 0;
};

} // namespace lumbrook
