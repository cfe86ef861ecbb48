/*
 * Feeds a mixer on its own thread through a queue of calls. Each method of the backend packs its
 * arguments into a closure and returns without waiting for it to run; the thread takes the
 * closures out and runs them on a mixer that it alone creates, uses and destroys. SDL's audio is
 * started before the thread and quit after it has ended.
 */
#include "engine/audio/DeviceAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Passes every call on to a `Mixer` that lives on another thread, in order.
class DeviceAudio final : public AudioBackend {
public:
    ~DeviceAudio() override {
        // Calls still queued may be dropped. The join must come before SDL's audio is quit,
        // because the mixer closes on the thread.
        thread_.request_stop();
        thread_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const SoundFile& file, bool loop) override { post(&Mixer::playMusic, file, loop); }
    void stopMusic() override { post(&Mixer::stopMusic); }
    void setMusicPaused(bool paused) override { post(&Mixer::setMusicPaused, paused); }
    void setMusicVolume(float volume) override { post(&Mixer::setMusicVolume, volume); }
    void playEffect(EffectId id, const SoundFile& file, bool loop) override {
        post(&Mixer::playEffect, id, file, loop);
    }
    void stopEffect(EffectId id) override { post(&Mixer::stopEffect, id); }
    void stopAllEffects() override { post(&Mixer::stopAllEffects); }
    void setEffectsPaused(bool paused) override { post(&Mixer::setEffectsPaused, paused); }
    void setEffectsVolume(float volume) override { post(&Mixer::setEffectsVolume, volume); }

private:
    template <class Operation, class... Args>
    void post(Operation operation, Args... args) {
        const std::lock_guard lock(mutex_);
        // The arguments are captured by copy, as the caller's file may be gone when the call runs.
        calls_.emplace_back([=](Mixer& mixer) { (mixer.*operation)(args...); });
        callsChanged_.notify_one();
    }

    void run(const std::stop_token& stop) {
        Mixer mixer;
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex_);
            // This is false only when a stop is requested and the queue is empty. The request
            // itself wakes the wait.
            if (!callsChanged_.wait(lock, stop, [this] { return !calls_.empty(); })) break;
            const auto call = std::move(calls_.front());
            calls_.pop_front();
            // Unlocked before the call, or a slow decode would hold up the next post.
            lock.unlock();
            // Without an open mixer, calls are still taken out, so the queue does not grow.
            if (mixer.isOpen()) call(mixer);
        }
    }

    std::mutex mutex_;
    std::condition_variable_any callsChanged_;
    std::deque<std::function<void(Mixer&)>> calls_;
    // Declared last, since the thread uses the members above as soon as it starts.
    std::jthread thread_{[this](const std::stop_token& stop) {
        run(stop);
        SDL_TLSCleanup();
    }};
};

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a page of complaints on a machine without a sound card, which is no fault here.
void quietenAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaMessage))>(setHandler)(ignoreAlsaMessage);
    }
}

}  // namespace

std::unique_ptr<AudioBackend> openAudioDevice() {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_unique<DeviceAudio>();
    logInfo("No sound: %s", SDL_GetError());
    return nullptr;
}

}  // namespace engine
