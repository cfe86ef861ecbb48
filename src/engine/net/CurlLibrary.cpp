#include "engine/net/CurlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

void bindAll(SharedLibrary& library, CurlLibrary& functions) {
    library.bind(functions.globalInit, "curl_global_init");
    library.bind(functions.easyInit, "curl_easy_init");
    library.bind(functions.easyCleanup, "curl_easy_cleanup");
    library.bind(functions.easySetopt, "curl_easy_setopt");
    library.bind(functions.easyGetinfo, "curl_easy_getinfo");
    library.bind(functions.easyStrerror, "curl_easy_strerror");
    library.bind(functions.slistAppend, "curl_slist_append");
    library.bind(functions.slistFreeAll, "curl_slist_free_all");
    library.bind(functions.multiInit, "curl_multi_init");
    library.bind(functions.multiCleanup, "curl_multi_cleanup");
    library.bind(functions.multiAddHandle, "curl_multi_add_handle");
    library.bind(functions.multiRemoveHandle, "curl_multi_remove_handle");
    library.bind(functions.multiPerform, "curl_multi_perform");
    library.bind(functions.multiPoll, "curl_multi_poll");
    library.bind(functions.multiWakeup, "curl_multi_wakeup");
    library.bind(functions.multiInfoRead, "curl_multi_info_read");
}

}  // namespace

const CurlLibrary* CurlLibrary::load(std::string& problem) {
    return loadOnce<CurlLibrary, bindAll>("libcurl.so.4", problem);
}

}  // namespace engine
