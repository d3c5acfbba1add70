#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"

#include <vector>

namespace lumbrook {

/// Sends events to listeners: at once, in subscription order and over a snapshot, so that a listener may subscribe,
/// unsubscribe or dispatch. A subscription ends by itself when its owner or the dispatcher is disposed.
class EventDispatcher : public Object {
public:
    /// Subscribes a member function of `owner`, or a lambda that runs on its behalf. The handler takes the event or
    /// nothing. The same member function of the same owner counts once.
    template <class E, class T, class Handler>
    void on(EventType<E> type, T* owner, Handler handler) {
        const MethodKey method(handler);
        subscribe(channelOf(type), method, {owner, [owner, handler](const Event& event) mutable {
                                                invoke(owner, handler, static_cast<const E&>(event));
                                            }});
    }

    /// Ends one member function's subscription.
    template <class E, class Method>
    requires std::is_member_function_pointer_v<Method>
    void off(EventType<E> type, const Object* owner, Method method) {
        const MethodKey key(method);
        unsubscribe(channelOf(type), owner, &key);
    }

    /// Ends the owner's subscriptions to one type of event.
    template <class E>
    void off(EventType<E> type, const Object* owner) {
        unsubscribe(channelOf(type), owner, nullptr);
    }

    /// Ends all the owner's subscriptions to this dispatcher.
    void off(const Object* owner);

    /// Ends everybody's subscriptions to one type of event.
    template <class E>
    void offAll(EventType<E> type) {
        unsubscribeAll(channelOf(type));
    }

    template <class E>
    bool hasListener(EventType<E> type) const {
        return hasListener(channelOf(type));
    }
    /// The subscriptions whose owners are alive. Those of disposed owners go when their event is next subscribed to.
    std::size_t subscriptionCount() const;

    template <class E>
    void dispatch(EventType<E> type, std::type_identity_t<E> event = {}) {
        deliver(channelOf(type), type.bubbles, event);
    }

protected:
    void onDispose() override;
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }

private:
    /// Two event classes may use the same name without hearing each other.
    struct Channel {
        const void* eventClass;
        std::string_view name;
        bool operator==(const Channel&) const = default;
    };
    struct Listener {
        MethodKey method;
        Callback<void(const Event&)> callback;
    };
    struct Subscribers {
        Channel channel;
        std::shared_ptr<std::vector<Listener>> listeners; // Copied before a change while a dispatch walks it.
    };

    template <class E>
    static Channel channelOf(EventType<E> type) {
        static char eventClass;
        return {&eventClass, type.name};
    }

    template <class T, class Handler, class E>
    static void invoke([[maybe_unused]] T* owner, Handler& handler, [[maybe_unused]] const E& event) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler&, const E&>)
                handler(event);
            else
                handler();
        } else if constexpr (std::is_invocable_v<Handler, T*, const E&>) {
            (owner->*handler)(event);
        } else {
            (owner->*handler)();
        }
    }

    void subscribe(Channel channel, MethodKey method, Callback<void(const Event&)> callback);
    void unsubscribe(Channel channel, const Object* owner, const MethodKey* method);
    void unsubscribeAll(Channel channel);
    bool hasListener(Channel channel) const;
    void deliver(Channel channel, Bubbles bubbles, Event& event);
    void notify(Channel channel, Event& event);
    static std::vector<Listener>& edit(Subscribers& subscribers);

    std::vector<Subscribers> _subscribers;
};

} // namespace lumbrook
