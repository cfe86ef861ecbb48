/*
 * Turns names into paths, and reads and replaces whole files. Reads go through `fullPath`, which
 * looks below the asset root; changes go through `writablePath`, which starts from the writable
 * directory, so reading a saved file back takes its absolute path. Both answer a refused name with
 * an empty path, on which the system calls fail. Set the writable directory before locking it; the
 * lock lasts as long as `lockDescriptor_` stays open.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr mode_t kPrivateDirectory = 0700;
constexpr mode_t kPrivateFile = 0600;

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : value_(::open(path.c_str(), flags | O_CLOEXEC, kPrivateFile)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value_ >= 0) ::close(value_);
    }

    explicit operator bool() const { return value_ >= 0; }
    int get() const { return value_; }
    // Hands the descriptor over: the destructor then sees -1 and leaves it open.
    int keepOpen() { return std::exchange(value_, -1); }

private:
    int value_;
};

bool hasType(const std::string& path, mode_t type) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

/// The system would silently cut a name at a zero byte.
bool isUsableName(std::string_view name) { return !name.empty() && name.find('\0') == std::string_view::npos; }

bool climbsOut(const std::string& relativePath) {
    if (relativePath.find("..") == std::string::npos) return false;
    // Only the text is looked at: "a/../b" becomes "b" and stays in, "a/../../b" becomes "../b"
    // and is out. Links are not followed.
    return *fs::path(relativePath).lexically_normal().begin() == "..";
}

std::string asDirectory(std::string path) {
    if (path.empty()) return path;
    std::error_code ignored;
    path = fs::absolute(path, ignored);
    return path.ends_with('/') ? path : path + '/';
}

// The result of each `mkdir` is ignored, as it also fails for parents that exist; the check at the
// end decides. An empty path makes nothing and gives false.
bool makeDirectories(const std::string& path) {
    fs::path made;
    for (const auto& part : fs::path(path)) {
        made /= part;
        ::mkdir(made.c_str(), kPrivateDirectory);
    }
    return hasType(path, S_IFDIR);
}

/// A directory that already holds things may be somebody's home or a shared one, so its mode is left alone.
void makePrivateIfEmpty(const std::string& directory) {
    std::error_code ignored;
    // The sticky bit marks a directory that many users share, such as /tmp, even while it is
    // empty.
    const bool shared = (fs::status(directory, ignored).permissions() & fs::perms::sticky_bit) != fs::perms::none;
    if (!shared && fs::is_empty(directory, ignored)) ::chmod(directory.c_str(), kPrivateDirectory);
}

/// A directory, a link or a pipe where a draft goes would fail every write, or hold the writer up for ever.
void clearTheWay(const std::string& draft) {
    struct stat status {};
    if (::lstat(draft.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
    std::string aside = draft + ".damaged";
    for (int count = 2; ::lstat(aside.c_str(), &status) == 0; ++count)
        aside = draft + ".damaged" + std::to_string(count);
    if (::rename(draft.c_str(), aside.c_str()) == 0) {
        logError("Something that is not a file was in the way of a save; it is kept as %s", aside.c_str());
    }
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    // Without a wait, a pipe that appears after `clearTheWay` fails the write rather than holding it up.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    // Asks the open file, not the path, so the answer holds for what is written below.
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    // The bytes must be on disk before the caller renames the draft, or a power cut could leave
    // the new name on a file without them.
    return ::fsync(file.get()) == 0;
}

}  // namespace

Files& Files::get() {
    static Forever<Files> instance;
    return *instance;
}

void Files::setAssetRoot(std::string directory) { assetRoot_ = asDirectory(std::move(directory)); }

void Files::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

bool Files::setWritableDirectory(std::string directory) {
    directory = asDirectory(std::move(directory));
    // Fails before anything is stored, so a directory set earlier stays in use.
    if (!makeDirectories(directory) || ::access(directory.c_str(), R_OK | W_OK | X_OK) != 0) return false;
    makePrivateIfEmpty(directory);
    writableDirectory_ = std::move(directory);
    return true;
}

bool Files::lockWritableDirectory() {
    // Two openings of one directory conflict even within a process, so an older lock would refuse
    // the new one.
    if (lockDescriptor_ >= 0) ::close(std::exchange(lockDescriptor_, -1));
    // The lock is on the directory itself, so it needs no room on a full disk and leaves nothing behind.
    Descriptor directory(writableDirectory_, O_RDONLY | O_DIRECTORY);
    if (!directory) return false;
    // Only a lock held elsewhere refuses the claim; other errors, as where the file system has no
    // locks, let it pass.
    if (::flock(directory.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    lockDescriptor_ = directory.keepOpen();
    return true;
}

std::string Files::fullPath(std::string_view name) const {
    if (!isUsableName(name)) return {};
    const std::string file(name);
    if (file.starts_with('/')) return hasType(file, S_IFREG) ? file : std::string();
    if (assetRoot_.empty()) return {};

    // Checks the joined path, so "../a.png" under the folder "ui" is allowed: it ends in the root.
    const auto isAsset = [this](const std::string& path) {
        return !climbsOut(path) && hasType(assetRoot_ + path, S_IFREG);
    };
    for (const auto& folder : searchPaths_) {
        const std::string path = folder + '/' + file;
        // With an empty folder the path would begin with "/", and `climbsOut` would find no ".."
        // in front.
        if (!folder.empty() && isAsset(path)) return assetRoot_ + path;
    }
    return isAsset(file) ? assetRoot_ + file : std::string();
}

std::optional<std::string> Files::read(std::string_view name) const {
    const Descriptor file(fullPath(name), O_RDONLY);
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        // A file that shrank since `fstat` ends early; it counts as unreadable rather than being
        // padded with zero bytes.
        if (count <= 0) return std::nullopt;
        filled += count;
    }
    return bytes;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
    const std::string target = writablePath(path);
    if (target.empty()) {
        logError("Cannot write %s: it is not in the data directory", std::string(path).c_str());
        return false;
    }
    // Beside the target, so that both are on one file system and the rename swaps them in one
    // step.
    const std::string draft = target + ".part";
    clearTheWay(draft);
    if (!writeDurably(draft, bytes) || ::rename(draft.c_str(), target.c_str()) != 0) {
        logError("Cannot write %s: %s", target.c_str(), std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }
    // The rename itself is sure to last through a power cut only once the folder is flushed. The
    // result is not checked, as the new file is already in place.
    if (const Descriptor folder{fs::path(target).parent_path(), O_RDONLY | O_DIRECTORY}) ::fsync(folder.get());
    return true;
}

bool Files::remove(std::string_view path) const { return ::unlink(writablePath(path).c_str()) == 0; }

bool Files::isDirectory(std::string_view path) const { return hasType(writablePath(path), S_IFDIR); }

bool Files::createDirectory(std::string_view path) const { return makeDirectories(writablePath(path)); }

std::string Files::writablePath(std::string_view path) const {
    if (!isUsableName(path)) return {};
    const std::string name(path);
    if (name.starts_with('/')) return name;
    return writableDirectory_.empty() || climbsOut(name) ? std::string() : writableDirectory_ + name;
}

}  // namespace engine
