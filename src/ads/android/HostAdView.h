#pragma once

#include <jni.h>

#include <array>
#include <string_view>

#include "ads/AdsCoreSchema.h"
#include "ads/android/AdView.h"

/// What tells one of the host's ad helper classes from the others.
struct AdHelperTraits {
    using LogLines = std::array<const char*, 2>;

    /// Its name in the package com.quillmoor.adhelper.
    const char* className;
    /// The third argument of its "nativeInit", if it takes one.
    std::string QmApp::Common::AdsCoreSchema::*extra = nullptr;
    /// Whether it can be asked "isLoaded". The ads of the others always count as loaded.
    bool hasProbe = false;
    LogLines createLog = {};
    LogLines initLog = {};
    LogLines disposeLog = {};
};

/// An ad view that passes every call on to the static methods of a helper class. Until that class has registered
/// itself, the calls do nothing.
class HostAdView : public AdView {
public:
    /// Remembers the class of `helper` and keeps `registered` alive.
    static void registerHelper(std::string_view className, JNIEnv* env, jobject helper, jobject registered);

    explicit HostAdView(const AdHelperTraits& helper) : helper_(helper) {}

    bool init(const std::string& unitId, const std::string& adId) override;
    bool init(const std::string& unitId, const std::string& adId, const std::string& extra) override;
    void loadAd() override;
    void disposeAd() override;
    void hideAd() override;
    bool isLoaded() const override;

protected:
    /// Runs the `init` that suits the helper.
    bool start(const QmApp::Common::AdsCoreSchema& config);

private:
    const AdHelperTraits& helper_;
};
