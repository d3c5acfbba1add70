#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Pops the shot that lands beside it and gives three more. It gives them too when it is popped or cut loose.
class Supplier : public Element {
public:
    explicit Supplier(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, SUPPLIER_TYPE) {}

    int activate(CellVO* addedCell = nullptr) override;
    void pop(int) override { activate(); }
    void drop() override { activate(); }
    /// Stops its icon and the shots still to come, if they are under way.
    void disposeAnimation() override;

private:
    void sendMoves();

    Ref<Image> _icon;
    bool _isSupplying = false;
};

} // namespace lumbrook
