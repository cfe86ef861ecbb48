#pragma once

#include "foundation/storage/ExtendedLocalStorageBase.h"

namespace QmApp::Storage {

/// Has the host empty a key-value table.
class ExtendedLocalStorage : public ExtendedLocalStorageBase {
public:
    static ExtendedLocalStorage& getInstance();

    /// Does nothing for an empty path.
    void clear(const std::string& path) override;

    /// The part of the path after its last slash or backslash.
    static std::string splitFilename(const std::string& path);
};

}  // namespace QmApp::Storage
