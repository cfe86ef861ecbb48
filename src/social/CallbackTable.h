#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Forever.h"

namespace QmApp::Social {

/// Callbacks that wait for the host, by request code. Each `Owner` has a table and a counter of its own.
template <class Owner, class Callback>
class CallbackTable {
protected:
    /// Returns the request code; the first is 1.
    static std::int64_t remember(Callback callback) {
        ++_requestCode;
        if (callback) (*_callbacks)[_requestCode] = std::move(callback);
        return _requestCode;
    }

    /// Calls and forgets the callback. A code without one, as on a second answer, does nothing.
    template <class... Args>
    static void callOnce(std::int64_t requestCode, Args&&... args) {
        if (const auto entry = _callbacks->extract(requestCode)) entry.mapped()(std::forward<Args>(args)...);
    }

private:
    static inline std::uint32_t _requestCode = 0;
    static inline engine::Forever<std::map<std::int64_t, Callback>> _callbacks;
};

}  // namespace QmApp::Social
