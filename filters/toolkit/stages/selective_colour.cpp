#include "filters/toolkit/stages/selective_colour.h"

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

enum Range { kReds, kYellows, kGreens, kCyans, kBlues, kMagentas, kWhites, kNeutrals, kBlacks };

// How much ink a channel can still take: the ratio of its level to the room above it, in percent.
constexpr auto kRatio = tableOf<int>([](int x) { return x == 255 ? 25400 : 100 * x / (255 - x); });
constexpr auto kReciprocal = reciprocals<101>(1024);

constexpr int edge(int x) { return std::min(x, 255 - x); }
constexpr int fraction(int percent) { return 1024 * percent / 100; }

// A share of `full`: the amount, against the ink that the channel can take.
template <bool kDividing>
constexpr int share(int full, int x, int amount) {
    const int used = full * std::min(amount, kRatio[x]);
    const int limit = std::min(kRatio[x], 100);
    return kDividing ? divideSmallSigned(used, limit + 1) : used * kReciprocal[limit] >> 10;
}

template <bool kDividing>
constexpr int hueTerm(int x, int amount, int weight) {
    if (amount <= 0) return weight * fraction(-amount) * (255 - x) >> 18;
    const int used = weight * edge(x) * std::min(amount, kRatio[x]) >> 8;
    const int limit = std::min(kRatio[x], 100);
    return kDividing ? -divideSmall(used, limit + 1) : -(used * kReciprocal[limit] >> 10);
}

template <bool kDividing>
constexpr int neutralTerm(int x, int amount, int weight) {
    if (amount <= 0) return fraction(-amount) * ((255 - x) * weight >> 8) >> 10;
    if (!kDividing) return hueTerm<false>(x, amount, weight);
    return -(edge(x) * weight * std::min(amount, kRatio[x]) / (std::min(kRatio[x], 100) + 1)) >> 8;
}

template <bool kDividing>
constexpr int whiteTerm(int x, int amount, int low) {
    if (amount <= 0) {
        const int lifted = (255 * 128 - (255 - low) * (255 - low)) / 128;
        return fraction(-amount) * (lifted - x + ((255 - low) * (x - low) >> 7)) >> 10;
    }
    const int squared = 128 + (low - 128) * (low - 128) / 128;
    return share<kDividing>(255 - x - divideSmall((255 - squared) * (255 - x), 256 - low), x, amount);
}

template <bool kDividing>
constexpr int blackTerm(int x, int amount, int high) {
    if (amount <= 0) {
        const int lifted = std::min(255, 128 + (128 - high) * (128 - high) / 128);
        return fraction(-amount) * (lifted - (high * (high - x) >> 7) - x) >> 10;
    }
    return share<kDividing>(divideSmall(high * high / 128 * x, high + 1) - x, x, amount);
}

Rgb foldedAmounts(const Inks& inks) {
    const int black = clampTo(inks.black, -100, 100);
    const auto fold = [black](int ink) {
        ink = clampTo(ink, -100, 100);
        return ink + black + ink * black / 100;
    };
    return {fold(inks.cyan), fold(inks.magenta), fold(inks.yellow)};
}

}  // namespace

void SelectiveColour::build(const RangeInks& inks, Form form) {
    const Inks ranges[] = {inks.reds,     inks.yellows, inks.greens,   inks.cyans, inks.blues,
                           inks.magentas, inks.whites,  inks.neutrals, inks.blacks};
    std::ranges::transform(ranges, amounts_.begin(), [form](const Inks& range) {
        return form == Form::Adjustment ? foldedAmounts(range) : Rgb{range.cyan, range.magenta, range.yellow};
    });
    dividing_ = form == Form::Dividing;
}

// Of the six hue ranges only two can weigh anything: that of the largest channel, and that of the smallest.
template <bool kDividing>
Rgb SelectiveColour::changeOf(Rgb pixel) const {
    const int high = largest(pixel), low = smallest(pixel), mid = middle(pixel);
    const Range primary = pixel.r == high ? kReds : pixel.g == high ? kGreens : kBlues;
    const Range secondary = pixel.b == low ? kYellows : pixel.r == low ? kCyans : kMagentas;

    const Rgb change = perChannel(hueTerm<kDividing>, pixel, amounts_[primary], high - mid) +
                       perChannel(hueTerm<kDividing>, pixel, amounts_[secondary], mid - low) +
                       perChannel(neutralTerm<kDividing>, pixel, amounts_[kNeutrals], edge(high) + edge(low));
    if (low >= 128) return change + perChannel(whiteTerm<kDividing>, pixel, amounts_[kWhites], low);
    if (high < 128) return change + perChannel(blackTerm<kDividing>, pixel, amounts_[kBlacks], high);
    return change;
}

Rgb SelectiveColour::change(Rgb pixel) const { return dividing_ ? changeOf<true>(pixel) : changeOf<false>(pixel); }

void SelectiveColour::operator()(PixelRun& run) const {
    run.apply([this](Rgb pixel) { return (*this)(pixel); });
}

}  // namespace ozve
