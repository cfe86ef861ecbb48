/*
 * Opens a system library with dlopen, looks up its functions and turns a failure into a readable
 * message.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) problem_ = std::string("cannot load ") + soname + ": " + dlerror();
}

void* SharedLibrary::find(const char* name) {
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    // The first message stays; later missing names do not replace it.
    if (handle_ && !found && problem_.empty()) problem_ = std::string("the library has no ") + name;
    return found;
}

}  // namespace engine
