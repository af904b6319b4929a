/* The looks that blend layers in soft light, or finish with a hue-band adjustment. */
#ifndef OZVE_EFFECTS_SOFTLIGHT_H
#define OZVE_EFFECTS_SOFTLIGHT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
