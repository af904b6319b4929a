/* The looks made of texture layers and gradient maps: gels, glitches, overlays, flares. */
#ifndef OZVE_EFFECTS_TEXTURE_H
#define OZVE_EFFECTS_TEXTURE_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
