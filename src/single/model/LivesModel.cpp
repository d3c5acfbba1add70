#include "single/model/LivesModel.h"

#include "core/managers/LangManager.h"
#include "core/managers/StorageManager.h"
#include "core/utils/StringUtil.h"
#include "platform/data/Record.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Services.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/events/LifeEvent.h"

namespace lumbrook {

namespace {

constexpr int FULL_LIVES_NOTIFICATION_ID = 111;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// The lives as the server sends them and as they are stored.
struct LivesRecord {
    double lives = 4;
    int lifeSlots = 4;
    int freeLives = 0;          // Seconds of unlimited lives.
    std::int64_t timeStamp = 0; // When it was written, in milliseconds since the Unix epoch.
    RECORD_FIELDS(lives, lifeSlots, freeLives, timeStamp)
};

/// Whole seconds. A stamp from the future, after the device's clock was set back, counts as no time passed.
double secondsSince(std::int64_t timeStamp) {
    const std::int64_t now = runtime().clock().wallMillis();
    return timeStamp > 0 && timeStamp < now ? static_cast<double>((now - timeStamp) / 1000) : 0;
}

int unitsBegun(int seconds, int unit) {
    return toInt32(std::ceil(static_cast<double>(seconds) / unit));
}

} // namespace

void LivesModel::loadLives(const Value& data) {
    // A time below 0 would make the lives shrink as they wait.
    if (const int configured = Context::config()["FREE_LIFE_TIME"].toInt(); configured > 0)
        FREE_LIFE_TIME = configured;

    const auto record = fromValue<LivesRecord>(data);
    _slots = record.lifeSlots;
    _unlimitedSeconds = std::max(0, record.freeLives);
    // A count that is not a number would never grow again, nor take a life or give one.
    _lives = std::isfinite(record.lives) ? record.lives : 0;
    if (record.timeStamp != 0)
        _lives = std::min<double>(_slots, _lives + secondsSince(record.timeStamp) / FREE_LIFE_TIME);

    // The record's time stamp has counted the time until now, and the next tick counts from here: a pause that
    // begins before that tick still grows lives, as it does on the server, instead of counting one second.
    if (hasUnlimitedLives() || _lives < _slots) {
        _stopwatch.start();
        startTimer();
    }
    write();
    Context::dispatcher().dispatch(LifeEvent::LIVES_CHANGE);
    updateNotification();
}

void LivesModel::getLives(Action callback) {
    const auto onAnswer = [this, callback](const Value& answer) {
        loadLives(answer);
        callback();
    };
    Context::callsMap().getLives({this, onAnswer}, callback);
}

void LivesModel::removeLife(int level) {
    if (hasUnlimitedLives() || _lives < 1)
        return;
    change(-1, [level] { Context::callsMap().removeLife(level); });
}

void LivesModel::addLife() {
    if (!canGain())
        return;
    change(1, [] { Context::callsMap().addLife(); });
}

void LivesModel::refillLives() {
    if (!canGain())
        return;
    change(_slots, [] { Context::callsMap().refillLives(); });
}

void LivesModel::alterLives(int amount) {
    if (canGain())
        change(amount);
}

int LivesModel::fullLives() const {
    return hasUnlimitedLives() ? 1 : toInt32(std::floor(_lives));
}

int LivesModel::timeToNextLife() const {
    return toInt32(FREE_LIFE_TIME * (1 - (_lives - std::floor(_lives))));
}

bool LivesModel::hasMaximumSlots() const {
    return _slots == Context::config()["MAX_LIVES_SLOTS"].toInt();
}

std::string LivesModel::timeLeftForUnlimitedLives() const {
    if (const int days = unitsBegun(_unlimitedSeconds, SECONDS_PER_DAY); days > 1)
        return Context::langManager().getLang("timeLeft_days", days);
    if (const int hours = unitsBegun(_unlimitedSeconds, SECONDS_PER_HOUR); hours > 1)
        return Context::langManager().getLang("timeLeft_hours", hours);
    return StringUtil::formatTime(_unlimitedSeconds);
}

void LivesModel::change(double amount, const std::function<void()>& tellServer) {
    _lives = std::min<double>(_slots, _lives + amount);
    Context::dispatcher().dispatch(LifeEvent::LIVES_CHANGE);
    tick();
    write();
    if (tellServer)
        tellServer();
    updateNotification();
}

void LivesModel::tick() {
    const double seconds = _stopwatch.lap();
    if (hasUnlimitedLives()) {
        if (--_unlimitedSeconds == 0)
            Context::dispatcher().dispatch(LifeEvent::LIVES_CHANGE);
    } else if (_lives < _slots) {
        regenerate(seconds);
    } else {
        // Time spent with full lives never counts towards the next one.
        _timer.stop();
        _stopwatch.reset();
    }
    Context::dispatcher().dispatch(LifeEvent::LIVES_TICK);
}

void LivesModel::regenerate(double seconds) {
    const int wholeBefore = fullLives();
    _lives += seconds / FREE_LIFE_TIME;
    if (fullLives() > wholeBefore)
        Context::dispatcher().dispatch(LifeEvent::LIVES_CHANGE);
    _lives = std::min<double>(_slots, _lives);
    startTimer();
}

void LivesModel::startTimer() {
    if (!_timer.isRunning())
        _timer.start(Stopwatch::TICK_MILLIS, {this, &LivesModel::tick});
}

void LivesModel::write() {
    const LivesRecord record{.lives = _lives,
                             .lifeSlots = _slots,
                             .freeLives = _unlimitedSeconds,
                             .timeStamp = runtime().clock().wallMillis()};
    Context::storageManager().userData().set("lives", toValue(record));
    Context::storageManager().flushData();
}

void LivesModel::updateNotification() {
    const Ref<LocalNotificationService>& notifications = services().notifications;
    if (!notifications || !ENABLE_LOCAL_NOTIFICATIONS)
        return;
    notifications->cancel(FULL_LIVES_NOTIFICATION_ID);
    if (_lives >= _slots)
        return;
    const LangManager& lang = Context::langManager();
    notifications->schedule({.id = FULL_LIVES_NOTIFICATION_ID,
                             .alert = lang.getLang("full_lives_notification_label"),
                             .title = lang.getLang("full_lives_notification_title"),
                             .body = lang.getLang("full_lives_notification_message"),
                             .largeIcon = "assets/notifications/icons/heart.png",
                             .delaySeconds = (_slots - _lives) * FREE_LIFE_TIME});
}

} // namespace lumbrook
