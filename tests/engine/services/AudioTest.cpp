/*
 * Tests audio first without a usable device, where a silent player records what was asked of it,
 * and then with a driver that writes the mix to a file. Both play a generated constant tone, so
 * that a volume or a mix shows up as one plain number. The driver is chosen through environment
 * variables, which have to be set before useDevice() is called.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

using engine::Audio;

namespace {

/// A tenth of a second of one loud, constant sample, as a WAV file.
std::string constantTone() {
    // A tenth of 44100 frames at 4 bytes each, two channels of 16 bits, is 17640 bytes.
    constexpr std::uint32_t kRate = 44100, kBytes = kRate / 10 * 4;
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Two 16-bit header fields share one word, the first in the low half: format 1 with 2
    // channels, then 4 bytes a frame with 16 bits a sample.
    return "RIFF" + word(36 + kBytes) + "WAVEfmt " + word(16) + word(1 | 2 << 16) + word(kRate) + word(kRate * 4) +
           word(4 | 16 << 16) + "data" + word(kBytes) + std::string(kBytes, '\x40');
}

class AudioTest : public support::EngineTest {
protected:
    const std::string tone_ = dataDirectory().write("tone.wav", constantTone());
    Audio audio_;
};

TEST_F(AudioTest, WithoutADeviceItPlaysSilentlyAndReportsMissingFiles) {
    // No driver has this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio_.useDevice();
    const auto first = audio_.playEffect(tone_);
    audio_.playEffect(tone_, true);
    audio_.stopEffect(first);
    // A stopped effect stays in the list and is only marked, so both entries can be checked.
    const auto& effects = audio_.silent().effects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_TRUE(effects[0].stopped);
    EXPECT_FALSE(effects[1].stopped);

    audio_.playMusic(tone_, true);
    // A missing file also ends the music that was playing, and a missing effect gives the number
    // 0. Each logs one error; the lack of a device logs none.
    audio_.playMusic("missing.mp3", true);
    EXPECT_EQ(audio_.silent().music().name, "");
    EXPECT_EQ(audio_.playEffect("missing.mp3"), 0u);
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(AudioTest, TheDeviceMixesMusicAndEffectsAtTheirVolumes) {
    // SDL's disk driver writes what a sound card would play.
    const std::string output = dataDirectory().write("output.raw", "");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::ifstream played(output, std::ios::binary);
    const auto reaches = [&](int level) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            std::array<std::int16_t, 2> frame{};
            // Reading at the end of the file sets the stream's error flags. They must be cleared
            // for it to see what the driver has appended since.
            played.clear();
            if (played.read(reinterpret_cast<char*>(frame.data()), sizeof frame) && frame[0] == level) return true;
        }
        return false;
    };
    // Two bytes of 0x40 make one sample.
    constexpr int kTone = 0x4040;

    // One volume is set before the device opens and the other after; both have to hold.
    audio_.setMusicVolume(0.25f);
    audio_.useDevice();
    audio_.setEffectsVolume(0.5f);
    audio_.playMusic(tone_, true);
    const auto effect = audio_.playEffect(tone_, true);
    // 16448 / 4 + 16448 / 2 = 12336. Each wait reads on from where the last one stopped, so an
    // earlier level cannot satisfy a later check.
    EXPECT_TRUE(reaches(kTone / 4 + kTone / 2));
    audio_.pauseMusic();
    EXPECT_TRUE(reaches(kTone / 2));
    audio_.stopEffect(effect);
    EXPECT_TRUE(reaches(0));
    audio_.resumeMusic();
    EXPECT_TRUE(reaches(kTone / 4));
}

}  // namespace
