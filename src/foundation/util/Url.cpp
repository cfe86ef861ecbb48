/*
 * Splits a URI once, in the constructor, and answers the getters from the stored parts. `addParam`
 * is the one later change: it rebuilds the query and updates `uri_`, `query_` and `params_`
 * together. It counts on `query_` being the exact tail of `uri_`, either empty or starting with
 * "?". The static helpers do their work on a temporary `Url`.
 */
#include "foundation/util/Url.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/util/Text.h"

namespace QmApp::Common {
namespace {

constexpr std::string_view kSchemeEnd = "://";

/// The text before and after the first separator; without one, the whole text and nothing.
std::pair<std::string, std::string> splitAt(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {std::string{text}, {}};
    return {std::string{text.substr(0, at)}, std::string{text.substr(at + 1)}};
}

std::vector<std::string> tokensOf(std::string_view query) {
    // Skips the leading "?". An empty query has none, and `substr(1)` on it would throw.
    return Utilities::convertStringToListString(query.substr(query.empty() ? 0 : 1), "&");
}

}  // namespace

Url::Url(std::string uri) : uri_(std::move(uri)) { decodeAndInitializeProperties(); }

std::string Url::getParam(const std::string& uri, const std::string& name) { return Url{uri}.getParam(name); }

std::string Url::updateParam(const std::string& uri, const std::string& name, const std::string& value) {
    Url url{uri};
    url.addParam(name, value);
    return url.getUri();
}

std::string Url::getParam(const std::string& name) const {
    const auto found = params_.find(name);
    return found == params_.end() ? std::string{} : found->second;
}

bool Url::addParam(const std::string& name, const std::string& value) {
    const std::string pair = name + "=" + value;
    std::vector<std::string> tokens = tokensOf(query_);
    bool replaced = false;
    for (std::string& token : tokens) {
        // There is no early exit: each repeat of the name gets the new pair, so none keeps an old
        // value.
        if (splitAt(token, '=').first != name) continue;
        token = pair;
        replaced = true;
    }
    if (!replaced) tokens.push_back(pair);

    // Cuts the old query off by its length, so this must come before `query_` changes. Setting b=2
    // on "h/p?a=1" cuts four characters and appends "?a=1&b=2".
    uri_.resize(uri_.size() - query_.size());
    query_ = "?" + Utilities::convertStringListToString(tokens, "&");
    uri_ += query_;
    params_[name] = value;
    return true;
}

bool Url::addParam(const std::string& name, int value) { return addParam(name, Utilities::itos(value)); }

bool Url::addParam(const std::string& name, float value) { return addParam(name, Utilities::ftos(value)); }

void Url::decodeAndInitializeProperties() {
    // Without a "?" this is the full length, for which `substr` gives ""; `npos` would throw.
    const auto queryStart = std::min(uri_.find('?'), uri_.size());
    query_ = uri_.substr(queryStart);

    std::string_view address = std::string_view{uri_}.substr(0, queryStart);
    const auto colon = address.find(':');
    // Only a first colon followed by "//" ends a protocol, so the one in "host:80/x" is left for
    // the port.
    if (colon != std::string_view::npos && address.substr(colon).starts_with(kSchemeEnd) &&
        uri_.size() > colon + kSchemeEnd.size()) {
        protocol_ = address.substr(0, colon);
        address.remove_prefix(colon + kSchemeEnd.size());
    }

    const auto pathStart = std::min(address.find('/'), address.size());
    path_ = address.substr(pathStart);
    std::tie(hostname_, port_) = splitAt(address.substr(0, pathStart), ':');

    for (const std::string& token : tokensOf(query_)) decodeParam(token);
}

void Url::decodeParam(const std::string& token) {
    const auto [name, value] = splitAt(token, '=');
    params_[name] = value;
    if (!Utilities::contains(value, "{") || !Utilities::contains(value, "}")) return;

    // The value {a=1,b=2} loses its "}" and then all up to the "{", which leaves a=1,b=2 to split
    // at the commas.
    const std::string group = splitAt(Utilities::strReplace(value, "}", ""), '{').second;
    for (const std::string& piece : Utilities::convertStringToListString(group, ",")) {
        const auto [key, member] = splitAt(piece, '=');
        params_[name + "_" + key] = member;
    }
}

}  // namespace QmApp::Common
