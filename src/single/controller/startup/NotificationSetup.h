#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

class NotificationService;

/// Configures push and local notifications, once in a run. The player is asked for permission at most once, and only
/// in the first session of a new install.
class NotificationSetup {
public:
    static void initNotifications();
    /// Describes the loaded player to the push service.
    static void sendTags();

private:
    static void checkPush();
    static void checkLocal();
    /// Asks through `asked`, and runs `check` when `watched` next reports a change.
    static void askOnce(NotificationService& asked, NotificationService* watched, void (*check)());

    static inline bool _isPushConfigured = false;
};

} // namespace lumbrook
