#pragma once

#include <string>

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

}  // namespace engine
