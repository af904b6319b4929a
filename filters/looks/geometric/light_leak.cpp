#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {
namespace {

// Light that has crept in along one edge of the film, in one of five colours.
struct LightLeak {
    static constexpr int kSide = 512, kMiddle = kSide / 2;
    static constexpr uint32_t kMaxStrength = 150;

    // Each falls just short of its quarter turns, which moves the light by a texel here and there.
    static constexpr double kAngles[] = {0.0, 1.570795, 3.14159, 4.712385};

    // What each of the table's channels gives to the light, in 256ths.
    struct Dye {
        Rgb fromRed, fromGreen, fromBlue;

        Rgb operator()(Rgb p) const { return clampBytes((fromRed * p.r + fromGreen * p.g + fromBlue * p.b) >> 8); }
    };
    static constexpr Dye kDyes[] = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
                                    {{510, 0, 0}, {0, 255, 0}, {0, 0, 255}},
                                    {{0, 0, 0}, {0, 255, 0}, {0, 0, 255}},
                                    {{255, 0, 510}, {0, 255, -510}, {0, 0, 51}},
                                    {{255, 280, 0}, {0, -76, 0}, {0, -76, 255}}};

    Buffer<uint8_t> turnedAndDyed;  // R, G, B; empty if there is no such shape or colour
    Sampler light;
    int strength;  // 255 is a plain screen

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<LightLeakParams>();
        if (uint32_t(params.shape) >= std::size(kAngles) || uint32_t(params.color) >= std::size(kDyes)) return ZVE_OK;
        strength = int(std::min(uint32_t(params.strength), kMaxStrength) * 255 / 100);
        ZVE_TRY(turnAndDye(kAngles[params.shape], kDyes[params.color]));

        // The longer side spans the table, and the shorter one the middle of it.
        const auto axis = [longer = std::max(ctx.srcWidth, ctx.srcHeight)](int side) {
            const int margin = (kSide - kSide * side / longer) / 2;
            return AxisStretch{0, side, margin, kSide - 2 * margin};
        };
        const AxisStretch across = axis(ctx.srcWidth), down = axis(ctx.srcHeight);
        return light.map(
            {turnedAndDyed.data(), kSide, kSide, 3 * kSide, 3}, ctx.bounds(), [&](int x) { return across.exact(x); },
            [&](int y) { return down.exact(y); });
    }

    ZVEResult turnAndDye(double angle, const Dye& dye) {
        ZVE_TRY(turnedAndDyed.allocate(3 * kSide, kSide));
        const double cos = std::cos(angle), sin = std::sin(angle);
        const auto texelOf = [](double offset) { return clampTo(toInt(offset + kMiddle), 0, kSide - 1); };
        uint8_t* out = turnedAndDyed.data();
        for (int v = -kMiddle; v < kMiddle; ++v) {
            for (int u = -kMiddle; u < kMiddle; ++u) {
                const int column = texelOf(u * cos + v * sin), row = texelOf(v * cos - u * sin);
                const uint8_t* bgr = embedded::LightLeakTexture.begin + 3 * (row * kSide + column);
                const Rgb dyed = dye({bgr[2], bgr[1], bgr[0]});
                *out++ = uint8_t(dyed.r);
                *out++ = uint8_t(dyed.g);
                *out++ = uint8_t(dyed.b);
            }
        }
        return ZVE_OK;
    }

    static int screened(int top, int base, int weight) {
        return std::min(255, (base * (255 - weight) + screen255(top, base) * weight + 128) >> 8);
    }

    ZVEResult process(const Band& band) const {
        if (turnedAndDyed.empty()) return ZVE_ERR_INVALID;
        forEachRun(band, [&](PixelRun& run) {
            const Texels lights = light.under(run);
            run.apply([&, weight = strength](Rgb pixel, int x) {
                return perChannel(screened, lights[x].rgb, pixel, weight);
            });
        });
        return ZVE_OK;
    }
};

static_assert(sizeof(LightLeakParams) == 12);

}  // namespace

constexpr Effect kLightLeak = lookRow<LightLeak>(ZVE_EFFECT_LightLeak, LightLeak_RGB, kTakes<LightLeakParams>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(LightLeak_RGB, geometric::LightLeak)
