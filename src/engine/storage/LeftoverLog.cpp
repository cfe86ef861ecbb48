#include "engine/storage/LeftoverLog.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {
namespace {

// The log's layout is SQLite's file format: a header, then frames of a header and one page each.
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::size_t kPageSizeAt = 8;
constexpr std::size_t kLogSaltsAt = 16;
constexpr std::size_t kFrameSaltsAt = 8;
constexpr std::size_t kSaltBytes = 8;
constexpr std::size_t kChecksumAt = 24;
// Where a database's header gives the versions that read and write it, 2 for a database that keeps a log.
constexpr std::size_t kMainFileVersionsAt = 18;
constexpr char kKeepsALog = 2;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kMagicMask = 0xfffffffe;
constexpr std::uint32_t kLargestPage = 65536;
constexpr std::uint32_t kSmallestPage = 512;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

/// The page size that the header gives, or 0 when it is none.
std::uint32_t pageSizeOf(std::string_view log) {
    if (log.size() < kLogHeaderBytes || (bigEndian32(log, 0) & kMagicMask) != kMagic) return 0;
    // The largest size does not fit in the field, which holds 1 for it.
    const std::uint32_t size = bigEndian32(log, kPageSizeAt) == 1 ? kLargestPage : bigEndian32(log, kPageSizeAt);
    const bool powerOfTwo = (size & (size - 1)) == 0;
    return powerOfTwo && size >= kSmallestPage && size <= kLargestPage ? size : 0;
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at + 4; index > at; --index)
        value = value << 8 | static_cast<unsigned char>(bytes[index - 1]);
    return value;
}

/// Whether the header's checksum, which covers its salts, holds. The magic number's last bit gives the byte order.
bool checksumHolds(std::string_view log) {
    const bool bigEndian = (bigEndian32(log, 0) & 1) != 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (std::size_t at = 0; at < kChecksumAt; at += 8) {
        first += (bigEndian ? bigEndian32(log, at) : littleEndian32(log, at)) + second;
        second += (bigEndian ? bigEndian32(log, at + 4) : littleEndian32(log, at + 4)) + first;
    }
    return first == bigEndian32(log, kChecksumAt) && second == bigEndian32(log, kChecksumAt + 4);
}

/// Empty for anything but a file that reads whole.
std::string contentsOf(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return {};
    std::ifstream file(path, std::ios::binary);
    try {
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

}  // namespace

LeftoverLog LeftoverLog::read(const std::string& path) {
    LeftoverLog leftover;
    leftover.log = contentsOf(path + "-wal");
    leftover.journal = contentsOf(path + "-journal");
    if (leftover.log.empty() && leftover.journal.empty()) return leftover;
    leftover.mainFile = contentsOf(path);
    if (leftover.log.empty()) return leftover;

    const std::string_view log = leftover.log;
    const std::uint32_t pageSize = pageSizeOf(log);
    leftover.readable = pageSize != 0 && checksumHolds(log);
    if (!leftover.readable) return leftover;
    // Frames of an earlier run, which a restart of the log leaves behind its current end, carry other salts. A frame
    // of this run is claimed even past one that is damaged, and even when it was cut short.
    const std::string_view salts = log.substr(kLogSaltsAt, kSaltBytes);
    const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
    for (std::size_t at = kLogHeaderBytes, frame = 1; at + kFrameHeaderBytes <= log.size(); at += frameBytes, ++frame) {
        if (log.substr(at + kFrameSaltsAt, kSaltBytes) == salts) leftover.claimedFrames = static_cast<long>(frame);
    }
    return leftover;
}

bool LeftoverLog::mainFileKeepsALog() const {
    return mainFile.size() > kMainFileVersionsAt + 1 && mainFile[kMainFileVersionsAt] == kKeepsALog &&
           mainFile[kMainFileVersionsAt + 1] == kKeepsALog;
}

}  // namespace engine
