/* The looks and filters that blur: glows, definition, motion blur, oil painting.
 *
 * All but Feather take 24- and 32-bit RGB, and keep the fourth byte. Unless it says otherwise, an effect has no
 * parameters, needs distinct source and destination buffers, and gives the same picture in bands and tiles as in one
 * call. A call that cannot have its few rows of scratch memory writes nothing and gives ZVE_ERR_NO_MEMORY. */
#ifndef OZVE_EFFECTS_NEIGHBOURHOOD_H
#define OZVE_EFFECTS_NEIGHBOURHOOD_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/* ZVE_EFFECT_GaussBlur: a Gaussian blur. */
typedef struct GaussBlurParams {
    uint32_t radius; /* in pixels; limited to 200 */
} GaussBlurParams;

ZVE_API ZVEFilter GaussBlur_RGB;

/* ZVE_EFFECT_SharpenUSM: the unsharp mask. */
typedef struct SharpenUSMParams {
    int32_t amount;    /* in percent, 0 to 500 */
    int32_t threshold; /* 0 to 255: a channel that is this close to its blur is left alone */
    int32_t radius;    /* 1 to 250; the blur reaches twice as many pixels */
} SharpenUSMParams;

ZVE_API ZVEFilter SharpenUSM_RGB;

/* ZVE_EFFECT_Definition: local contrast. */
typedef struct DefinitionParams {
    int32_t radius;   /* of the surroundings, 0 to 100 pixels */
    int32_t stretch;  /* 0 to 100: the levels by which the white point comes down, for a positive strength */
    int32_t strength; /* up to 100 for more contrast; down to -100 to dim fine, bright detail */
} DefinitionParams;

ZVE_API ZVEFilter Definition_RGB;

/* ZVE_EFFECT_Feather: softens a mask in MPF_GREY8. Every call reads the whole source. A whole image can be done in
 * place. */
typedef struct FeatherRecord {
    int32_t width, height;
    int32_t unused[2];
} FeatherRecord;

typedef struct FeatherParams {
    uint32_t radius; /* limited to 100; 0 copies the mask */

    /* Required, and must outlive the instance. Creation stores the image's size in it, and it is cleared once the top
     * row has been softened. A radius of 0 softens nothing, so its record keeps the size. */
    FeatherRecord* record;
} FeatherParams;

ZVE_API ZVEFilter Feather;

/* ZVE_EFFECT_MotionBlur: streaks towards the centre, as from a zoom. Of FilterParamBlock it reads `level`, the length
 * of the streaks (0 to 100, for up to 240 pixels), `size`, the radius of the sharp centre (0 to 100), and `intensity`.
 * Both lengths depend on the call's rectangle. It needs the whole source, whatever ZVECalcRect says. Streaks of 120
 * pixels and more draw on the C library's lrand48, which the library never seeds. */
ZVE_API ZVEFilter MotionBlur_RGB;

/* ZVE_EFFECT_PaintingOil: strong colours between dark outlines. The outlines depend on the call's rectangle along its
 * edges. A whole image can be done in place. */
typedef struct PaintingOilParams {
    int32_t paintAmount; /* in percent, 0 to 150 */
} PaintingOilParams;

ZVE_API ZVEFilter PaintingOil_RGB;

/* Glows that see nothing outside the call's rectangle, so that bands show seams. They work in place. The first two take
 * a FilterParamBlock for its intensity, which needs distinct buffers below 100. */
ZVE_API ZVEFilter Softness_RGB;    /* ZVE_EFFECT_Softness: a soft focus */
ZVE_API ZVEFilter Softness02_RGB;  /* ZVE_EFFECT_Softness02: a bright, nearly white glow */
ZVE_API ZVEFilter WeddingWarm_RGB; /* ZVE_EFFECT_WeddingWarm: a wide, bright glow with less red */

/* Looks. */
ZVE_API ZVEFilter BlackWhiteContrast_RGB; /* ZVE_EFFECT_BlackWhiteContrast: hard black and white */
ZVE_API ZVEFilter BlackWhiteDetails_RGB;  /* ZVE_EFFECT_BlackWhiteDetails: black and white, rich in detail */
ZVE_API ZVEFilter Brightly_RGB;           /* ZVE_EFFECT_Brightly: sharper and more colourful */
ZVE_API ZVEFilter Building_RGB;           /* ZVE_EFFECT_Building: a warm monochrome fading into cream */
ZVE_API ZVEFilter CandyColors_RGB;        /* ZVE_EFFECT_CandyColors: pinks, between orange and purple */
ZVE_API ZVEFilter Forest_RGB;             /* ZVE_EFFECT_Forest: olive greens with a glow in the middle */
ZVE_API ZVEFilter GirlSoftLight_RGB;      /* ZVE_EFFECT_GirlSoftLight: a bright, rosy glow */
ZVE_API ZVEFilter GirlTimes_RGB;          /* ZVE_EFFECT_GirlTimes: muted and warm */

/* Looks with grain. It runs on from call to call of an instance, so it depends on how the image is cut up. */
ZVE_API ZVEFilter BlackWhiteNoise_RGB;     /* ZVE_EFFECT_BlackWhiteNoise: a coarse black-and-white print */
ZVE_API ZVEFilter PolaroidPurple_RGB;      /* ZVE_EFFECT_PolaroidPurple: a pale print with purple shadows */
ZVE_API ZVEFilter PolaroidYellowGreen_RGB; /* ZVE_EFFECT_PolaroidYellowGreen: a faded, yellow-green print */

ZVE_END_DECLS

#endif
