#pragma once

#include "platform/runtime/Object.h"

#include <string_view>
#include <vector>

namespace lumbrook {

class EventDispatcher;

/// The router of pop-up requests: it hears each id on the global dispatcher and has the pop-up manager open the class
/// that belongs to it. Nothing else constructs a panel.
class EventsMap : public Object {
public:
    /// Throws std::invalid_argument without a dispatcher.
    explicit EventsMap(EventDispatcher* dispatcher);

    static std::vector<std::string_view> alertIds();
    static std::vector<std::string_view> panelIds();

protected:
    void setUp() override;

private:
    EventDispatcher* _dispatcher;
};

} // namespace lumbrook
