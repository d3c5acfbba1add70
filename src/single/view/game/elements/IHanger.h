#pragma once

namespace lumbrook {

/// Something that holds bubbles up as the top row does, and is let go once nothing touches it. Its class also enters
/// it in the grid's hangers.
class IHanger {
public:
    /// The loose-bubble search has found nothing around it but itself.
    virtual void activateHanger() = 0;

protected:
    ~IHanger() = default;
};

} // namespace lumbrook
