/*
 * Loads image files into textures and keeps them by path, decoding at once, in the background or
 * ahead of time. A background texture carries its own future and collects the pixels when `image`
 * is first called, while files read ahead wait as futures in the cache until `load` takes them
 * out. Entering a texture adds its estimated size to a running total and may drop unused ones.
 */
#include "engine/draw/Texture.h"

#include "engine/app/View.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Counts four bytes a pixel whatever the channels, starting from `size_t` so that the product is
// not computed in `int`. A 1024 by 1024 texture counts 4,194,304 bytes, so fourteen fill the
// budget exactly and a fifteenth exceeds it.
std::size_t bytesOf(const Texture& texture) { return std::size_t{4} * texture.pixelWidth() * texture.pixelHeight(); }

}  // namespace

Size Texture::size() const { return Size{image_.width, image_.height} / View::get().contentScale(); }

Image& Texture::image() {
    if (!decoding_.valid()) return image_;
    // `get` leaves the future invalid, so the wait and the check happen once.
    std::optional<Image> decoded = decoding_.get();
    if (decoded && decoded->width == image_.width && decoded->height == image_.height &&
        decoded->channels == image_.channels) {
        image_ = std::move(*decoded);
    } else {
        logError("The image \"%s\" is broken", path_.c_str());
        image_ = Image::blank(image_.width, image_.height);
    }
    return image_;
}

TextureCache& TextureCache::get() {
    static Forever<TextureCache> instance;
    return *instance;
}

Texture* TextureCache::load(const std::string& path) {
    if (const auto found = entries_.find(path); found != entries_.end()) {
        found->second.lastUse = ++uses_;
        holdForFrame(found->second.texture);
        return found->second.texture;
    }
    std::optional<Image> image;
    if (auto ahead = ahead_.extract(path)) {
        // Blocks until the reader has dealt with this file. The entry has already left `ahead_`,
        // so after a failure the next `load` reads the file itself.
        Decoded decoded = ahead.mapped().get();
        image = std::move(decoded.image);
        if (!image) logError("The image \"%s\" is %s", path.c_str(), decoded.found ? "broken" : "missing");
    } else {
        image = Image::load(path);
    }
    return image ? keep(path, Texture::create(std::move(*image))) : nullptr;
}

Texture* TextureCache::loadInBackground(const std::string& path) {
    if (entries_.contains(path) || ahead_.contains(path)) return load(path);
    auto bytes = Files::get().read(path);
    auto header = bytes ? Image::decodeHeader(*bytes) : std::nullopt;
    if (!header) return load(path);
    auto pixels = std::async(std::launch::async, [bytes = std::move(*bytes)] { return Image::decode(bytes); });
    return keep(path, make<Texture>(std::move(*header), std::move(pixels)));
}

Texture* TextureCache::keep(const std::string& path, Texture* texture) {
    texture->path_ = path;
    entries_.emplace(path, Entry{texture, ++uses_});
    bytes_ += bytesOf(*texture);
    trim();
    return texture;
}

void TextureCache::readAhead(const std::vector<std::string>& paths) {
    std::erase_if(readers_, [](const std::future<void>& reader) {
        return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The names are looked up here, since the search paths may change meanwhile.
    std::vector<std::pair<std::string, std::promise<Decoded>>> files;
    for (const std::string& path : paths) {
        if (entries_.contains(path) || ahead_.contains(path)) continue;
        std::string file = Files::get().fullPath(path);
        if (file.empty()) continue;
        // Entered at once, so that a path listed twice is skipped the second time.
        ahead_.emplace(path, files.emplace_back(std::move(file), std::promise<Decoded>{}).second.get_future());
    }
    if (files.empty()) return;
    readers_.push_back(std::async(std::launch::async, [files = std::move(files)]() mutable {
        for (auto& [file, decoded] : files) {
            const auto bytes = Files::get().read(file);
            decoded.set_value({bytes.has_value(), bytes ? Image::decode(*bytes) : std::nullopt});
        }
    }));
}

void TextureCache::remove(const std::string& path) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return;
    // Must come before the erase, which may destroy the texture and, when `trim` is the caller,
    // the string behind `path`.
    bytes_ -= bytesOf(*found->second.texture);
    entries_.erase(found);
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
    ahead_.clear();
    // Destroying a future from `std::async` waits for its task, so this blocks until running
    // readers have gone through their files.
    readers_.clear();
}

void TextureCache::trim() {
    while (bytes_ > kBudgetBytes) {
        const Entry* oldest = nullptr;
        for (const auto& [path, entry] : entries_) {
            // A count of one is the entry's own reference. If no texture is that free, the cache
            // stays above its budget.
            const bool unused = entry.texture->useCount() == 1;
            if (unused && (!oldest || entry.lastUse < oldest->lastUse)) oldest = &entry;
        }
        if (!oldest) return;
        remove(oldest->texture->path());
    }
}

}  // namespace engine
