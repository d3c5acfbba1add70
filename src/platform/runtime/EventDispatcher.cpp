/*
 * Keeps a list of listeners for each channel and delivers events to them synchronously. deliver()
 * fixes the route and has notify() walk the list of each dispatcher on it. The lists are
 * copy-on-write: notify() shares the list it walks, and edit() copies a shared list before
 * subscribe() or unsubscribe() changes it.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

namespace lumbrook {

void EventDispatcher::off(const Object* owner) {
    // This loop is sound because unsubscribe() may empty a list but leaves its entry in
    // _subscribers.
    for (const Subscribers& subscribers : _subscribers)
        unsubscribe(subscribers.channel, owner, nullptr);
}

void EventDispatcher::onDispose() {
    _subscribers.clear();
    Object::onDispose();
}

// A use count above 1 means that a notify() is still walking the list. If the first of three
// listeners unsubscribes the third, the copy loses it, while the walk under way still calls it,
// provided that its owner is live. Dead listeners are dropped here too.
std::vector<EventDispatcher::Listener>& EventDispatcher::edit(Subscribers& subscribers) {
    if (subscribers.listeners.use_count() > 1)
        subscribers.listeners = std::make_shared<std::vector<Listener>>(*subscribers.listeners);
    std::erase_if(*subscribers.listeners, [](const Listener& listener) { return !listener.callback.isLive(); });
    return *subscribers.listeners;
}

void EventDispatcher::subscribe(Channel channel, MethodKey method, Callback<void(const Event&)> callback) {
    auto found = std::ranges::find(_subscribers, channel, &Subscribers::channel);
    if (found == _subscribers.end())
        found = _subscribers.insert(found, {channel, std::make_shared<std::vector<Listener>>()});

    std::vector<Listener>& listeners = edit(*found);
    // Lambda keys match nothing, so subscribing the same lambda twice adds two listeners.
    const bool isRepeat = std::ranges::any_of(listeners, [&](const Listener& listener) {
        return listener.callback.owner() == callback.owner() && listener.method.matches(method);
    });
    if (!isRepeat)
        listeners.push_back({method, std::move(callback)});
}

// A null method stands for all of the owner's listeners on the channel, lambdas included.
void EventDispatcher::unsubscribe(Channel channel, const Object* owner, const MethodKey* method) {
    const auto found = std::ranges::find(_subscribers, channel, &Subscribers::channel);
    if (found == _subscribers.end())
        return;
    std::erase_if(edit(*found), [&](const Listener& listener) {
        return listener.callback.owner() == owner && (!method || listener.method.matches(*method));
    });
}

void EventDispatcher::unsubscribeAll(Channel channel) {
    std::erase_if(_subscribers, [&](const Subscribers& subscribers) { return subscribers.channel == channel; });
}

std::size_t EventDispatcher::subscriptionCount() const {
    std::size_t count = 0;
    for (const Subscribers& subscribers : _subscribers)
        count += std::ranges::count_if(*subscribers.listeners,
                                       [](const Listener& listener) { return listener.callback.isLive(); });
    return count;
}

bool EventDispatcher::hasListener(Channel channel) const {
    const auto found = std::ranges::find(_subscribers, channel, &Subscribers::channel);
    return found != _subscribers.end() &&
           std::ranges::any_of(*found->listeners, [](const Listener& listener) { return listener.callback.isLive(); });
}

void EventDispatcher::deliver(Channel channel, Bubbles bubbles, Event& event) {
    event.type = channel.name;
    event.target = this;
    event.isPropagationStopped = false;
    // A listener may drop the last reference to this dispatcher, which must last until delivery
    // ends.
    const Ref<Object> keepAlive = weak_from_this().lock();
    if (bubbles == Bubbles::No) {
        notify(channel, event);
        return;
    }

    // The route is fixed first, since a listener may move or remove any object on it.
    std::vector<std::pair<EventDispatcher*, Ref<Object>>> route;
    for (EventDispatcher* stop = this; stop; stop = stop->bubbleTarget())
        route.emplace_back(stop, stop->weak_from_this().lock());
    for (const auto& [stop, held] : route) {
        stop->notify(channel, event);
        if (event.isPropagationStopped)
            return;
    }
}

void EventDispatcher::notify(Channel channel, Event& event) {
    const auto found = std::ranges::find(_subscribers, channel, &Subscribers::channel);
    if (found == _subscribers.end())
        return;
    // After this copy neither found nor _subscribers is touched, since a listener may subscribe to
    // a new channel and so move the entries, or dispose of this dispatcher and clear them.
    const auto snapshot = found->listeners;
    event.currentTarget = this;
    for (const Listener& listener : *snapshot)
        listener.callback(event);
}

} // namespace lumbrook
