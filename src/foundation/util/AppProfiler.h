#pragma once

#include <map>
#include <string>

namespace QmApp::Common {

/// Logs how much processor time labelled stretches of work take. Each mark returns the time it logged, in ms.
class AppProfiler {
public:
    static AppProfiler& getInstance();

    /// Starts the label; a second start replaces the first.
    long markS(const std::string& label);
    /// Ends the label and logs the time since its start.
    long markE(const std::string& label);
    /// Logs an instant.
    long markI(const std::string& label);

private:
    std::map<std::string, long> starts_;
};

/// Marks a label started now and ended when the scope is left.
class ProfiledScope {
public:
    explicit ProfiledScope(std::string label);
    ~ProfiledScope();
    ProfiledScope(const ProfiledScope&) = delete;
    ProfiledScope& operator=(const ProfiledScope&) = delete;

private:
    std::string label_;
};

}  // namespace QmApp::Common
