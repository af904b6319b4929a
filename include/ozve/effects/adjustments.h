/* The tone and colour adjustments: levels, curves, hue bands, selective colour, exposure. */
#ifndef OZVE_EFFECTS_ADJUSTMENTS_H
#define OZVE_EFFECTS_ADJUSTMENTS_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/* Unless an adjustment says otherwise it takes 24- and 32-bit RGB, and may run in place. */

/*
 * ZVE_EFFECT_SelectiveColor: more or less ink in nine ranges of colour: reds, yellows, greens, cyans, blues, magentas,
 * whites, neutrals and blacks. Percentages, limited to -100..100.
 */
typedef struct SelectiveColorParams {
    int32_t cyan[9];    /* a positive amount lowers red */
    int32_t magenta[9]; /* green */
    int32_t yellow[9];  /* blue */
    int32_t black[9];   /* all three */
    int32_t unused;
} SelectiveColorParams;
ZVE_API ZVEFilter SelectiveColor_RGB;

/* ZVE_EFFECT_ColorBalance. Shifts of red, green and blue, each -100..100; any other value gives ZVE_ERR_INVALID. */
typedef struct ColorBalanceParams {
    int32_t shadowShift[3];
    int32_t midtoneShift[3];
    int32_t highlightShift[3];
    uint32_t relativeMode; /* 0: each shift acts on its own channel; 1: only their differences act */
} ColorBalanceParams;
ZVE_API ZVEFilter ColorBalance_RGB;

ZVE_END_DECLS

#endif
