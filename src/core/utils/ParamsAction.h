#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"

namespace lumbrook {

/// A function that is given a list of parameters, which it may leave out: `{this, &Shop::onBuy}` works either way,
/// and so does a plain Action. It falls silent with its owner, as every Callback does.
class ParamsAction {
public:
    using Params = Value::List;

    ParamsAction() = default;
    ParamsAction(std::nullptr_t) {}
    ParamsAction(Action plain) : _plain(std::move(plain)) {}
    template <class T, class Function>
    ParamsAction(T* owner, Function function) : _withParams(owner, std::move(function)) {}
    template <class T, class Function>
    ParamsAction(const Ref<T>& owner, Function function) : _withParams(owner, std::move(function)) {}

    explicit operator bool() const { return _plain || _withParams; }
    void operator()(const Params& params = {}) const {
        if (_withParams)
            _withParams(params);
        else
            _plain();
    }

private:
    Action _plain;
    Callback<void(const Params&)> _withParams;
};

} // namespace lumbrook
