/* The textures and data of the basic effects. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_BASIC_H
#define OZVE_RESOURCES_BASIC_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* 600 x 600 grey: how much to darken, from 0 at the centre rising smoothly to 255 in the corners. */
ZVE_API extern const uint8_t LomoDarkCornerData[];

ZVE_END_DECLS

#endif
