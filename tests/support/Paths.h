#pragma once

#include <initializer_list>
#include <string>

namespace support {

/// The build directory that holds libtessivo.so, found from the running program.
std::string buildDirectory();
/// The root of the checkout.
std::string sourceDirectory();
/// The built assets.
std::string assetDirectory();

/// A fresh private directory that is deleted, with all it holds, when this object ends.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    /// Writes a file below the directory, making its folders, and returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// Makes folders of the built assets appear in the directory too. Write nothing below them.
    void linkAssets(std::initializer_list<const char*> folders) const;

private:
    std::string path_;
};

}  // namespace support
