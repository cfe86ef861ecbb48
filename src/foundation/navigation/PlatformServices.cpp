#include "foundation/navigation/PlatformServices.h"

#include "engine/core/Forever.h"

namespace QmApp::Services {

PlatformServices& PlatformServices::getInstance() {
    static engine::Forever<PlatformServices> instance;
    return *instance;
}

}  // namespace QmApp::Services
