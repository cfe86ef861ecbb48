/*
 * Finds where text may be cut, counted in characters rather than in the UTF-16 units that ICU
 * uses. `boundsOf` converts the text, runs an iterator over it and maps the boundaries back
 * through a table; the public functions differ in the iterator they pass. The iterators are made
 * once per thread, since `setText` changes them.
 */
#include "engine/core/TextBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {
namespace {

using Iterator = std::unique_ptr<icu::BreakIterator>;

std::vector<size_t> boundsOf(icu::BreakIterator* iterator, std::u32string_view text) {
    if (text.empty()) return {0};
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    // The iterator counts in UTF-16 units; each character takes one or two.
    std::vector<size_t> characterAt(units.length() + 1, text.size());
    // For 'a', U+1F600, 'b' the characters start at units 0, 1 and 3, and the table reads 0, 1, 3,
    // 2, 3: the second half of a pair and the end keep the text's length.
    for (size_t character = 0, unit = 0; character < text.size() && unit < characterAt.size(); ++character) {
        characterAt[unit] = character;
        unit += text[character] > 0xFFFF ? 2 : 1;
    }
    if (!iterator) {
        // Without the rules, every character stands alone.
        std::vector<size_t> bounds(text.size() + 1);
        for (size_t place = 0; place < bounds.size(); ++place) bounds[place] = place;
        return bounds;
    }
    iterator->setText(units);
    std::vector<size_t> bounds;
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        bounds.push_back(characterAt[std::min<size_t>(at, units.length())]);
    }
    return bounds;
}

}  // namespace

std::vector<size_t> graphemeBounds(std::u32string_view text) {
    static thread_local const Iterator characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        Iterator iterator{icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)};
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    return boundsOf(characters.get(), text);
}

std::vector<size_t> lineBreaks(std::u32string_view text) {
    static thread_local const Iterator lines = [] {
        UErrorCode status = U_ZERO_ERROR;
        Iterator iterator{icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    std::vector<size_t> breaks = boundsOf(lines.get(), text);
    // The iterator also reports the start of the text, where no line can end. Empty text has no
    // other boundary and so gives an empty list.
    if (!breaks.empty() && breaks.front() == 0) breaks.erase(breaks.begin());
    return breaks;
}

}  // namespace engine
