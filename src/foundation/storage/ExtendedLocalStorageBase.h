#pragma once

#include <string>

namespace QmApp::Storage {

/// Empties a key-value table behind the engine's back, on platforms that can.
class ExtendedLocalStorageBase {
public:
    virtual ~ExtendedLocalStorageBase() = default;
    virtual void clear(const std::string& /*path*/) {}
};

}  // namespace QmApp::Storage
