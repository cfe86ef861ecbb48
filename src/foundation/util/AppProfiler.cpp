/*
 * Measures labelled work by the processor clock and writes the times to the debug log. markS
 * stores a start under its label, and markE takes it out again to log the difference;
 * ProfiledScope pairs the two.
 */
#include "foundation/util/AppProfiler.h"

#include <ctime>
#include <utility>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace QmApp::Common {
namespace {

// With 1000000 clock ticks a second the divisor is 1000, so 2500000 ticks give 2500 ms.
long processorMillis() { return std::clock() / (CLOCKS_PER_SEC / 1000); }

}  // namespace

AppProfiler& AppProfiler::getInstance() {
    static engine::Forever<AppProfiler> instance;
    return *instance;
}

long AppProfiler::markS(const std::string& label) {
    const long now = processorMillis();
    starts_[label] = now;
    engine::logDebug("QmLog:AppProfiler:[%s]:%ld:S", label.c_str(), now);
    return now;
}

long AppProfiler::markE(const std::string& label) {
    const long now = processorMillis();
    // extract removes the start, so a second end without a new start takes the other branch.
    // Nested scopes with one label do the same: the inner end uses up the start.
    if (const auto start = starts_.extract(label)) {
        engine::logDebug("QmLog:AppProfiler:[%s]:%ld:E", label.c_str(), now);
        engine::logDebug("QmLog:AppProfiler:[%s]:%ld:C", label.c_str(), now - start.mapped());
    } else {
        engine::logDebug("QmLog:AppProfiler:E:[%s]:%ld", label.c_str(), now);
    }
    return now;
}

long AppProfiler::markI(const std::string& label) {
    const long now = processorMillis();
    engine::logDebug("QmLog:AppProfiler:I:[%s]:%ld", label.c_str(), now);
    return now;
}

ProfiledScope::ProfiledScope(std::string label) : label_(std::move(label)) { AppProfiler::getInstance().markS(label_); }

ProfiledScope::~ProfiledScope() { AppProfiler::getInstance().markE(label_); }

}  // namespace QmApp::Common
