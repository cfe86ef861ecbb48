#include "engine/draw/Texture.h"

#include "engine/app/View.h"
#include "engine/core/Forever.h"

namespace engine {
namespace {

std::size_t bytesOf(const Texture& texture) { return std::size_t{4} * texture.pixelWidth() * texture.pixelHeight(); }

}  // namespace

Size Texture::size() const { return Size{image_.width, image_.height} / View::get().contentScale(); }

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
    auto image = Image::load(path);
    if (!image) return nullptr;

    Texture* texture = Texture::create(std::move(*image));
    texture->path_ = path;
    entries_.emplace(path, Entry{texture, ++uses_});
    bytes_ += bytesOf(*texture);
    trim();
    return texture;
}

void TextureCache::remove(const std::string& path) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return;
    bytes_ -= bytesOf(*found->second.texture);
    entries_.erase(found);
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

void TextureCache::trim() {
    while (bytes_ > kBudgetBytes) {
        const Entry* oldest = nullptr;
        for (const auto& [path, entry] : entries_) {
            const bool unused = entry.texture->useCount() == 1;
            if (unused && (!oldest || entry.lastUse < oldest->lastUse)) oldest = &entry;
        }
        if (!oldest) return;
        remove(oldest->texture->path());
    }
}

}  // namespace engine
