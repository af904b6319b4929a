/* The tone looks: curves, vignettes, glows and colour stages, without textures. */
#ifndef OZVE_EFFECTS_TONE_H
#define OZVE_EFFECTS_TONE_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
