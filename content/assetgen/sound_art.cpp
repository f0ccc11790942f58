// The game's sounds, synthesised: the referee's whistle, the goal cheer, the crowd's murmur under
// the match, the ball touch and the menu click. Each fills a buffer of the manifest's length and is
// normalised to a set peak.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/assetgen/art.hpp"
#include "content/assetgen/rng.hpp"

namespace assetgen {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// RBJ band-pass (constant peak gain), run sample by sample.
class BandPass {
public:
    BandPass(float centre, float q, float sampleRate) {
        const float w = kTwoPi * centre / sampleRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0f * std::cos(w) / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rises over `attack` seconds, falls over the last `release` seconds of a clip `length` long.
float Envelope(float t, float attack, float release, float length) {
    return Smooth(t / attack) * Smooth((length - t) / release);
}

void Normalise(std::span<float> samples, float peak) {
    float most = 0.0f;
    for (float s : samples) most = std::max(most, std::abs(s));
    if (most <= 0.0f) return;
    for (float& s : samples) s *= peak / most;
}

// Many voices at once: three noise bands whose loudness drifts slowly with N swings, at
// base + depth x the drift. The swings are drawn when it is made, the noise at each sample.
template <std::size_t N>
class CrowdMurmur {
public:
    CrowdMurmur(std::array<BandPass, 3> bands, std::array<float, 3> weights, Rng& rng, float minHz,
                float maxHz, float base, float depth)
        : bands_(bands), weights_(weights), base_(base), depth_(depth) {
        for (auto& [hz, at] : drift_) {
            hz = rng.Range(minHz, maxHz);
            at = rng.Range(0.0f, kTwoPi);
        }
    }

    float operator()(float t, Rng& rng) {
        float murmur = 0.0f;
        for (const auto& [hz, at] : drift_) murmur += std::sin(kTwoPi * hz * t + at) / float(N);
        float x = 0.0f;
        for (std::size_t b = 0; b < bands_.size(); ++b) x += bands_[b](rng.Signed()) * weights_[b];
        return x * (base_ + depth_ * murmur);
    }

private:
    std::array<BandPass, 3> bands_;
    std::array<float, 3> weights_;
    std::array<std::pair<float, float>, N> drift_;  // slow loudness swings: rate in Hz, phase
    float base_;
    float depth_;
};

// A pea whistle: a bright tone near 2.8 kHz whose pea makes it warble about 27 times a second,
// with a little breath noise, a quick onset that bends up into pitch and a soft tail.
void Whistle(std::span<float> out, float rate) {
    Rng rng(0x5157);
    BandPass breath(2800.0f, 6.0f, rate);
    const float length = float(out.size()) / rate;
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float trill = 0.5f + 0.5f * std::sin(kTwoPi * (27.0f * t + 0.8f * std::sin(kTwoPi * 0.7f * t)));
        const float bend = -220.0f * std::exp(-t / 0.03f);
        const float freq = 2800.0f + bend + 110.0f * (trill - 0.5f) + 22.0f * std::sin(kTwoPi * 5.5f * t);
        phase += kTwoPi * freq / rate;
        if (phase > kTwoPi) phase -= kTwoPi;
        const float tone = std::sin(phase) + 0.2f * std::sin(2.0f * phase) + 0.05f * std::sin(3.0f * phase);
        const float air = breath(rng.Signed()) * 2.2f + rng.Signed() * 0.015f;
        const float level = (1.0f - 0.45f * trill) * (1.0f - 0.15f * t / length);
        out[i] = (tone * level + air) * Envelope(t, 0.035f, 0.2f, length);
    }
    Normalise(out, 0.8f);
}

// A vowel shout: a rough voice through two formants, gliding up then down.
struct Shout {
    float start, duration, pitch, f1, f2, level;
};

void Cheer(std::span<float> out, float rate) {
    Rng rng(0xC4EE);
    const float length = float(out.size()) / rate;
    std::vector<float> bed(out.size());
    // The crowd: broad noise bands whose loudness drifts like many voices.
    CrowdMurmur<3> crowd(
        {BandPass(420.0f, 0.8f, rate), BandPass(950.0f, 0.9f, rate), BandPass(2100.0f, 1.1f, rate)},
        {1.0f, 0.8f, 0.3f}, rng, 1.5f, 6.0f, 0.75f, 0.25f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float swell = 0.15f + 0.85f * Smooth(t / 0.7f);
        const float fade = Smooth((length - t) / 1.0f);
        bed[i] = crowd(t, rng) * swell * fade;
    }
    std::vector<Shout> shouts;
    for (int i = 0; i < 16; ++i) {
        const bool ah = rng.Unit() < 0.6f;
        shouts.push_back({rng.Range(0.1f, 1.9f), rng.Range(0.35f, 0.9f), rng.Range(170.0f, 420.0f),
                          ah ? 800.0f : 500.0f, ah ? 1250.0f : 1000.0f, rng.Range(0.5f, 1.0f)});
    }
    for (const Shout& s : shouts) {
        BandPass low(s.f1, 5.0f, rate);
        BandPass high(s.f2, 6.0f, rate);
        float phase = 0.0f;
        const std::size_t first = std::size_t(s.start * rate);
        const std::size_t count = std::size_t(s.duration * rate);
        for (std::size_t k = 0; k < count && first + k < out.size(); ++k) {
            const float t = float(k) / rate;
            const float glide = 1.0f + 0.18f * std::sin(3.14159f * t / s.duration);
            const float freq = s.pitch * glide * (1.0f + 0.02f * std::sin(kTwoPi * 5.0f * t));
            phase += freq / rate;
            phase -= std::floor(phase);
            const float voice = 2.0f * phase - 1.0f;
            const float sung = low(voice) + 0.6f * high(voice);
            bed[first + k] += sung * s.level * 0.9f * Envelope(t, 0.05f, 0.25f, s.duration);
        }
    }
    std::copy(bed.begin(), bed.end(), out.begin());
    Normalise(out, 0.85f);
}

// The crowd between the moments that matter: a low murmur of many voices whose loudness drifts,
// with a few far-off calls. It loops: the clip's end is cross-faded into its start.
void CrowdAmbience(std::span<float> out, float rate) {
    Rng rng(0xA4B1);
    const std::size_t loop = out.size();
    const std::size_t overlap = std::size_t(rate);  // one second
    std::vector<float> bed(loop + overlap);
    CrowdMurmur<4> crowd(
        {BandPass(260.0f, 0.7f, rate), BandPass(640.0f, 0.8f, rate), BandPass(1500.0f, 1.0f, rate)},
        {1.0f, 0.7f, 0.18f}, rng, 0.08f, 0.6f, 0.8f, 0.2f);
    for (std::size_t i = 0; i < bed.size(); ++i) bed[i] = crowd(float(i) / rate, rng);
    const float length = float(bed.size()) / rate;
    for (int i = 0; i < 6; ++i) {
        const float start = rng.Range(0.3f, length - 1.2f);
        const float duration = rng.Range(0.4f, 0.8f);
        BandPass formant(rng.Range(500.0f, 900.0f), 4.0f, rate);
        const float pitch = rng.Range(160.0f, 320.0f);
        const float level = rng.Range(0.08f, 0.18f);
        float phase = 0.0f;
        const std::size_t first = std::size_t(start * rate);
        for (std::size_t k = 0; k < std::size_t(duration * rate) && first + k < bed.size(); ++k) {
            const float t = float(k) / rate;
            phase += pitch * (1.0f + 0.1f * std::sin(3.14159f * t / duration)) / rate;
            phase -= std::floor(phase);
            bed[first + k] += formant(2.0f * phase - 1.0f) * level * Envelope(t, 0.06f, 0.3f, duration);
        }
    }
    const float loopLength = float(loop) / rate;
    for (std::size_t i = 0; i < loop; ++i) {
        const float w = i < overlap ? std::sqrt(float(i) / float(overlap)) : 1.0f;
        const float tail = i < overlap ? bed[loop + i] * std::sqrt(1.0f - w * w) : 0.0f;
        // A few milliseconds to and from silence at the ends, so the first start and the last
        // stop do not pop; in a murmur the dip at the join is not heard.
        out[i] = (bed[i] * w + tail) * Envelope(float(i) / rate, 0.004f, 0.004f, loopLength);
    }
    Normalise(out, 0.5f);
}

// A boot on the ball: a low thump falling in pitch, a leathery slap and a short click.
void BallTouch(std::span<float> out, float rate) {
    Rng rng(0xB411);
    BandPass slap(1200.0f, 1.5f, rate);
    const float length = float(out.size()) / rate;
    float phase = 0.0f;
    float last = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float freq = 65.0f + 85.0f * std::exp(-t / 0.03f);
        phase += kTwoPi * freq / rate;
        const float thump = std::sin(phase) * std::exp(-t / 0.035f);
        const float noise = rng.Signed();
        const float click = (noise - last) * 0.5f * std::exp(-t / 0.004f);
        last = noise;
        const float leather = slap(noise) * 1.2f * std::exp(-t / 0.012f);
        out[i] = (thump + click * 0.6f + leather) * Envelope(t, 0.0015f, 0.01f, length);
    }
    Normalise(out, 0.9f);
}

// A crisp tick: two high partials that die within a few milliseconds.
void Click(std::span<float> out, float rate) {
    Rng rng(0xC11C);
    const float length = float(out.size()) / rate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float tone = std::sin(kTwoPi * 2200.0f * t) + 0.5f * std::sin(kTwoPi * 3900.0f * t);
        const float burst = rng.Signed() * std::exp(-t / 0.0008f);
        out[i] = (tone * std::exp(-t / 0.005f) + burst * 0.5f) * Envelope(t, 0.0003f, 0.003f, length);
    }
    Normalise(out, 0.7f);
}

constexpr std::array kRecipes = {
    SoundRecipe{"Whistle_Long", Whistle},
    SoundRecipe{"Acclaim_GetGoal", Cheer},
    SoundRecipe{"Crowd_Ambience", CrowdAmbience},
    SoundRecipe{"Ball_Touch", BallTouch},
    SoundRecipe{"Button_Back", Click},
};

}  // namespace

std::span<const SoundRecipe> Sounds() { return kRecipes; }

}  // namespace assetgen
