#pragma once

#include "drive/bot/Bot.h"
#include "platform/data/Value.h"

namespace lumbrook::drive {

/// Lets the bot play the running level to its end, and waits for the screen that follows. The answer has `won`,
/// `finale` (whether the grand finale ran), `stars`, `score`, `shots` and `frames`.
Value playOut(Driver& driver, Bot::Intent intent);

} // namespace lumbrook::drive
