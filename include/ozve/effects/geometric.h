/* The geometric, mirror and texture looks: shards, neon, light leaks, lomo. */
#ifndef OZVE_EFFECTS_GEOMETRIC_H
#define OZVE_EFFECTS_GEOMETRIC_H

#include "../effect.h"

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
