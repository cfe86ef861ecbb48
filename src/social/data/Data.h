#pragma once

#include <string>

#include "social/data/KeyPath.h"

namespace QmApp::Social {

/// A document that is kept in a property-list file.
class Data final : public Properties {
public:
    Data() = default;
    explicit Data(engine::ValueMap document);
    /// Both read the file, and start empty when it is missing or unreadable.
    explicit Data(std::string path);
    Data(const engine::ValueMap& document, std::string path);

    /// Both write the file whole or not at all.
    bool save() const { return save(path_); }
    bool save(const std::string& path) const;
    /// Lists the document on the standard output.
    void print() const;

private:
    std::string path_;
};

}  // namespace QmApp::Social
