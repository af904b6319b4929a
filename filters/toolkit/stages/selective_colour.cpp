#include "filters/toolkit/stages/selective_colour.h"

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

enum Range { kReds, kYellows, kGreens, kCyans, kBlues, kMagentas, kWhites, kNeutrals, kBlacks };

constexpr int kMaxAmount = 300;

// How much ink a channel can take: the ratio of its level to the room above it, in percent. A positive amount counts up
// to that, and is measured against it, though never against more than 100.
constexpr auto kRatio = tableOf<int16_t>([](int x) { return std::min(100 * x / std::max(255 - x, 1), kMaxAmount); });
constexpr int measureAt(int x) { return std::min<int>(kRatio[x], 100); }
constexpr auto kReciprocal = reciprocals<101>(1024);

constexpr int fraction(int percent) { return 1024 * percent / 100; }

int shareOf(int full, int x, int amount, bool dividing) {
    const int used = full * std::min<int>(amount, kRatio[x]);
    return dividing ? divideSmallSigned(used, measureAt(x) + 1) : used * kReciprocal[measureAt(x)] >> 10;
}

// `low` is the pixel's smallest channel.
int whiteTerm(int x, int low, int amount, bool dividing) {
    if (amount <= 0) {
        const int lifted = (255 * 128 - (255 - low) * (255 - low)) / 128;
        return fraction(-amount) * (lifted - x + ((255 - low) * (x - low) >> 7)) >> 10;
    }
    const int squared = 128 + (low - 128) * (low - 128) / 128;
    return shareOf(255 - x - divideSmall((255 - squared) * (255 - x), 256 - low), x, amount, dividing);
}

// `high` is its largest.
int blackTerm(int x, int high, int amount, bool dividing) {
    if (amount <= 0) {
        const int lifted = std::min(255, 128 + (128 - high) * (128 - high) / 128);
        return fraction(-amount) * (lifted - (high * (high - x) >> 7) - x) >> 10;
    }
    return shareOf(divideSmall(high * high / 128 * x, high + 1) - x, x, amount, dividing);
}

Rgb foldedAmounts(const Inks& inks) {
    const int black = clampTo(inks.black, -100, 100);
    const auto fold = [black](int ink) {
        ink = clampTo(ink, -100, 100);
        return ink + black + ink * black / 100;
    };
    return {fold(inks.cyan), fold(inks.magenta), fold(inks.yellow)};
}

int16_t encoded(int amount) { return int16_t(amount > 0 ? amount : -16 * fraction(-amount)); }

// A black pixel's channels are at most its largest, so their terms fill a triangle. So do the whites', counted from
// 255.
constexpr int kBlackTerms = 1;
constexpr int kWhiteTerms = kBlackTerms + 128 * 129 / 2;

template <class T>
T triangleRow(T row) {
    return row * (row + 1) >> 1;
}

// Measuring a value against a level's ratio is (value * scale * multiplier) >> 22: a power of two and a 16-bit factor
// that give the reciprocal, or the exact quotient, for every value that the level can lead to. Both halves of an
// entry come from one lookup: the ratio above seven bits of the scale less 1, and the multiplier.
struct Measures {
    std::array<uint32_t, 256> ratioScaleAndMultiplier;

    constexpr explicit Measures(bool dividing) : ratioScaleAndMultiplier{} {
        for (int x = 0; x < 256; ++x) {
            const int divisor = measureAt(x) + 1, reciprocal = kReciprocal[measureAt(x)];
            const int scale = int(dividing ? std::bit_floor(128u / divisor) : std::bit_ceil(reciprocal / 16u + 1));
            const auto multiplier =
                uint32_t(dividing ? divideRoundingUp(1 << 22, divisor * scale) : (reciprocal << 12) / scale);
            ratioScaleAndMultiplier[x] = uint32_t(kRatio[x] << 7 | (scale - 1)) | multiplier << 16;
        }
    }

    void lookUp(int count, const int16_t* levels, LaneRow& ratiosAndScales, LaneRow& multipliers) const {
        for (int i = 0; i < count; i += kLanes) {
            Lanes low, high;
            for (int lane = 0; lane < kLanes; ++lane) {
                const uint32_t entry = ratioScaleAndMultiplier[uint16_t(levels[i + lane])];
                low[lane] = int16_t(entry & 0xffff);
                high[lane] = int16_t(entry >> 16);
            }
            ratiosAndScales.set(i, low);
            multipliers.set(i, high);
        }
    }
};

constexpr Measures kMultiplying(false), kDividing(true);

// The ranges that pixels are in. Of the six hues only two can weigh anything: the largest channel's and the smallest's.
struct Membership {
    LanePixels p;
    Lanes high = p.high(), low = p.low(), mid = p.r + p.g + p.b - high - low;

    Lanes primary(const SelectiveColour::Channel& c) const {
        return p.r == high ? splat(c.hues[kReds]) : p.g == high ? splat(c.hues[kGreens]) : splat(c.hues[kBlues]);
    }

    Lanes secondary(const SelectiveColour::Channel& c) const {
        return p.b == low ? splat(c.hues[kYellows]) : p.r == low ? splat(c.hues[kCyans]) : splat(c.hues[kMagentas]);
    }

    // Where Channel::extremes has the term for level x. Entry 0 is 0, for a pixel that is neither white nor black.
    Lanes extremeIndex(Lanes x) const {
        const Lanes white = kWhiteTerms + triangleRow((255 - low) & 127) + 255 - x;
        const Lanes black = kBlackTerms + triangleRow(high & 127) + x;
        return low >= 128 ? white : high < 128 ? black : splat(0);
    }
};

// The terms of the hues and the neutrals for one channel. More ink takes from a level by its distance from the nearer
// end; less ink adds to it by the room above. Both are worked out for every range, and the one of the wrong sign comes
// to 0.
struct Terms {
    Lanes x, ratioAndScale, multiplier;
    Lanes ratio = unsignedShift(ratioAndScale, 7);

    static Lanes edgeOf(Lanes level) { return lesser(level, 255 - level); }
    static Lanes less(Lanes amount) { return greater(-amount, splat(0)); }
    Lanes more(Lanes amount) const { return lesser(greater(amount, splat(0)), ratio); }

    Lanes measured(Lanes value) const {
        return unsignedShift(multiplyHigh(wrappingProduct(value, (ratioAndScale & 127) + 1), multiplier), 6);
    }

    // weight * edge * amount >> 8
    Lanes taken(Lanes weight, Lanes amount) const {
        return multiplyHigh(wrappingProduct(weight + weight, edgeOf(x)), wrappingProduct(more(amount), splat(128)));
    }

    Lanes hue(Lanes weight, Lanes amount) const {
        return (multiplyHigh(wrappingProduct(weight, 255 - x), less(amount)) >> 6) - measured(taken(weight, amount));
    }

    Lanes neutral(const Membership& pixels, Lanes amount, bool dividing) const {
        const Lanes weight = edgeOf(pixels.high) + edgeOf(pixels.low);
        const Lanes added = multiplyHigh(unsignedShift(wrappingProduct(weight, 255 - x), 8) << 2, less(amount));
        if (!dividing) return added - measured(taken(weight, amount));

        // This form divides before it shifts, and rounds away from zero.
        const Lanes lostBits = wrappingProduct(weight * edgeOf(x), more(amount)) & 255;
        const Lanes carry = (lostBits + 255 * (lesser(ratio, splat(100)) + 1)) >> 8;
        return added - measured(wrappingSum(taken(weight, amount), carry));
    }
};

struct ChannelRows {
    LaneRow ratiosAndScales, multipliers, extremes;

    ChannelRows(const LaneRun& pixels, const int16_t* levels, const SelectiveColour::Channel& channel, bool dividing) {
        if (channel.measures) {
            (dividing ? kDividing : kMultiplying).lookUp(pixels.count(), levels, ratiosAndScales, multipliers);
        } else {
            // With no more ink nothing is measured, and a ratio of 0 leaves nothing to measure.
            std::ranges::fill(ratiosAndScales.values, 0);
            std::ranges::fill(multipliers.values, 0);
        }
    }
};

// All three channels in one loop, which finds the pixels' ranges once.
[[gnu::flatten]] void findAllChanges(const LaneRun& pixels, const std::array<const int16_t*, 3>& levels,
                                     const std::array<SelectiveColour::Channel, 3>& channels, bool dividing,
                                     LaneRow (&changes)[3]) {
    ChannelRows rows[3] = {{pixels, levels[0], channels[0], dividing},
                           {pixels, levels[1], channels[1], dividing},
                           {pixels, levels[2], channels[2], dividing}};
    pixels.forEach([&](int i) {
        const Membership in{pixels.at(i)};
        for (int c = 0; c < 3; ++c) {
            const SelectiveColour::Channel& channel = channels[c];
            const Terms terms{loadUnaligned<Lanes>(levels[c] + i), rows[c].ratiosAndScales.at(i),
                              rows[c].multipliers.at(i)};
            Lanes change = splat(0);
            if (channel.hasPrimaries) change += terms.hue(in.high - in.mid, in.primary(channel));
            if (channel.hasSecondaries) change += terms.hue(in.mid - in.low, in.secondary(channel));
            if (channel.hasNeutrals) change += terms.neutral(in, splat(channel.neutrals), dividing);
            changes[c].set(i, change);
            if (channel.hasExtremes) rows[c].extremes.set(i, in.extremeIndex(terms.x));
        }
    });
    for (int c = 0; c < 3; ++c) {
        if (!channels[c].hasExtremes) continue;
        const auto& terms = channels[c].extremes;
        pixels.forEach([&](int i) {
            Lanes looked;
            for (int lane = 0; lane < kLanes; ++lane) {
                looked[lane] = terms[uint16_t(rows[c].extremes.values[i + lane])];
            }
            changes[c].set(i, changes[c].at(i) + looked);
        });
    }
}

void fillExtremes(SelectiveColour::Channel& channel, int whites, int blacks, bool dividing) {
    channel.hasExtremes = whites != 0 || blacks != 0;
    channel.extremes[0] = 0;
    for (int row = 0; row < 128 && channel.hasExtremes; ++row) {
        for (int x = 0; x <= row; ++x) {
            channel.extremes[kBlackTerms + triangleRow(row) + x] = int16_t(blackTerm(x, row, blacks, dividing));
            channel.extremes[kWhiteTerms + triangleRow(row) + x] =
                int16_t(whiteTerm(255 - x, 255 - row, whites, dividing));
        }
    }
}

}  // namespace

void SelectiveColour::build(const RangeInks& inks, Form form) {
    const Inks ranges[] = {inks.reds,     inks.yellows, inks.greens,   inks.cyans, inks.blues,
                           inks.magentas, inks.whites,  inks.neutrals, inks.blacks};
    Rgb amounts[std::size(ranges)];
    std::ranges::transform(ranges, amounts, [form](const Inks& range) {
        return form == Form::Adjustment ? foldedAmounts(range) : Rgb{range.cyan, range.magenta, range.yellow};
    });
    dividing_ = form == Form::Dividing;

    Channel* channel = channels_.data();
    for (int Rgb::*const ink : {&Rgb::r, &Rgb::g, &Rgb::b}) {
        for (int range = kReds; range <= kMagentas; ++range) {
            channel->hues[range] = encoded(amounts[range].*ink);
        }
        channel->neutrals = encoded(amounts[kNeutrals].*ink);
        const auto any = [&](auto test, std::initializer_list<int> among) {
            return std::ranges::any_of(among, [&](int range) { return test(channel->hues[range]); });
        };
        const auto nonzero = [](int16_t amount) { return amount != 0; };
        const auto positive = [](int16_t amount) { return amount > 0; };
        channel->hasPrimaries = any(nonzero, {kReds, kGreens, kBlues});
        channel->hasSecondaries = any(nonzero, {kYellows, kCyans, kMagentas});
        // The dividing form rounds the neutrals' term even with no ink.
        channel->hasNeutrals = channel->neutrals != 0 || dividing_;
        channel->measures =
            any(positive, {kReds, kYellows, kGreens, kCyans, kBlues, kMagentas}) || channel->neutrals > 0 || dividing_;
        fillExtremes(*channel++, amounts[kWhites].*ink, amounts[kBlacks].*ink, dividing_);
    }
}

template <class Combine>
void SelectiveColour::combineWithChanges(PixelRun& run, Combine combine) const {
    const LaneRun pixels(run);
    LaneRow changes[3];
    findAllChanges(pixels, {run.channel[0], run.channel[1], run.channel[2]}, channels_, dividing_, changes);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        pixels.set(i, {combine(p.r, changes[0].at(i)), combine(p.g, changes[1].at(i)), combine(p.b, changes[2].at(i))});
    });
}

void SelectiveColour::findChanges(PixelRun& run) const {
    combineWithChanges(run, [](Lanes, Lanes change) { return change; });
}

Rgb SelectiveColour::change(Rgb pixel) const {
    return asRunOfOne(pixel, [this](PixelRun& run) { findChanges(run); });
}

void SelectiveColour::operator()(PixelRun& run) const {
    combineWithChanges(run, [](Lanes level, Lanes change) { return clampLanes(level + change); });
}

}  // namespace ozve
