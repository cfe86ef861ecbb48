/*
 * Builds a path step by step in one string, with chainable calls.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace QmApp::Social {

/// Joins the components of a path, with "/" unless it is told otherwise.
class PathBuilder : public engine::Object {
public:
    static PathBuilder* create(std::string base) { return engine::make<PathBuilder>(std::move(base)); }
    explicit PathBuilder(std::string base) : path_(std::move(base)) {}

    // The separator goes before each component, even after an empty base: "me" and "scores" give
    // "me/scores", "" and "a" give "/a".
    PathBuilder* append(const std::string& component) {
        path_ += separator_ + component;
        return this;
    }
    // Affects later appends only; what is already joined stays.
    PathBuilder* setSeprator(std::string separator) {
        separator_ = std::move(separator);
        return this;
    }
    const std::string& build() const { return path_; }

private:
    std::string path_;
    std::string separator_ = "/";
};

}  // namespace QmApp::Social
