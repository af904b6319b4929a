/* The looks and filters that blur: glows, definition, motion blur, oil painting. */
#ifndef OZVE_EFFECTS_NEIGHBOURHOOD_H
#define OZVE_EFFECTS_NEIGHBOURHOOD_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
