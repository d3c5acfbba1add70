#pragma once

#include "platform/services/AdvertServices.h"

namespace lumbrook {

/// How the AdManager drives an advert network. Every show ends in exactly one of the manager's two reports.
class IAdAdapter : public Object {
public:
    /// Asks for consent and starts the network, once.
    virtual void init() = 0;
    virtual bool isReady(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
};

} // namespace lumbrook
