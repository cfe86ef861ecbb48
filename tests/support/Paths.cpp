/*
 * Finds the build, source and asset folders from the place of the running program, and gives tests
 * a scratch directory. Each of the three lookups builds on the one before, so moving the test
 * program shifts them all.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace support {

// Going up twice drops the file name and then the program's folder, so the program must lie one
// folder below the build directory.
std::string buildDirectory() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string sourceDirectory() { return fs::path(buildDirectory()).parent_path().parent_path(); }

std::string assetDirectory() { return sourceDirectory() + "/build/assets"; }

TemporaryDirectory::TemporaryDirectory() : path_(fs::temp_directory_path() / "tessivo-XXXXXX") {
    // mkdtemp replaces the six X's in path_ itself, so path_ names the real directory from here
    // on.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor. Linked asset
    // folders lose just their link, since remove_all does not follow symlinks.
    fs::remove_all(path_, ignored);
}

void TemporaryDirectory::linkAssets(std::initializer_list<const char*> folders) const {
    for (const char* folder : folders) {
        std::filesystem::create_directory_symlink(assetDirectory() + "/" + folder, path_ + "/" + folder);
    }
}

std::string TemporaryDirectory::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace support
