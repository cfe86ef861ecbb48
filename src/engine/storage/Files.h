#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the shipped assets, and keeps the player's files in one private directory.
class Files {
public:
    static Files& get();

    void setAssetRoot(std::string directory);
    /// Ends in "/"; empty until it is set.
    const std::string& assetRoot() const { return assetRoot_; }

    /// Folders below the asset root that are tried, in order, before the root itself.
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    /// Makes the directory when it is missing. False when it cannot be made or written.
    bool setWritableDirectory(std::string directory);
    /// Ends in "/"; empty until it is set.
    const std::string& writableDirectory() const { return writableDirectory_; }
    /// Claims the writable directory until this process ends. False when another process holds it.
    bool lockWritableDirectory();

    /// Where a file is, or empty when there is none. An absolute path stands for itself; a relative one never leaves
    /// the asset root.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    std::optional<std::string> read(std::string_view name) const;

    // In what follows a relative path counts from the writable directory, and never leaves it.

    /// Replaces the file whole or not at all, and durably.
    bool write(std::string_view path, std::string_view bytes) const;
    /// True when there was a file to remove.
    bool remove(std::string_view path) const;
    bool isDirectory(std::string_view path) const;
    /// Makes the directory and its missing parents. True when it is there afterwards.
    bool createDirectory(std::string_view path) const;

private:
    std::string writablePath(std::string_view path) const;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writableDirectory_;
    int lockDescriptor_ = -1;
};

}  // namespace engine
