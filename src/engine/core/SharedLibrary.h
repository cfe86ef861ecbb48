#pragma once

#include <string>

#include "engine/core/Forever.h"

namespace engine {

/// A library of the system that is loaded when it is first needed rather than with the game, so that starting does
/// not wait for it. It stays loaded until the process ends.
class SharedLibrary {
public:
    /// `soname` is the name that the library's runtime package installs, such as "libz.so.1".
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Sets `function` to the library's function called `name`. A function that is missing, or a library that could
    /// not be loaded, leaves it null and makes `problem` say so.
    template <class Function>
    void bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(find(name));
    }

    /// Empty while the library and every function asked for are there.
    const std::string& problem() const { return problem_; }

private:
    void* find(const char* name);

    void* handle_;
    std::string problem_;
};

/// The table of a library's functions that `bindAll` fills, made when it is first asked for and kept for the process.
/// Null, with `problem` set, while the library or one of the functions is missing.
template <class Functions, void (*bindAll)(SharedLibrary&, Functions&)>
const Functions* loadOnce(const char* soname, std::string& problem) {
    struct Loaded {
        explicit Loaded(const char* name) : library(name) { bindAll(library, functions); }
        SharedLibrary library;
        Functions functions{};
    };
    static Forever<Loaded> loaded(soname);
    problem = loaded->library.problem();
    return problem.empty() ? &loaded->functions : nullptr;
}

}  // namespace engine
