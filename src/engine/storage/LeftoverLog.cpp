#include "engine/storage/LeftoverLog.h"

#include <cstdint>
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

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

LeftoverLog LeftoverLog::read(const std::string& path) {
    LeftoverLog leftover;
    leftover.log = contentsOf(path + "-wal");
    if (leftover.log.empty()) return leftover;
    leftover.mainFile = contentsOf(path);

    const std::string_view log = leftover.log;
    const std::uint32_t pageSize = pageSizeOf(log);
    leftover.readable = pageSize != 0;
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

}  // namespace engine
