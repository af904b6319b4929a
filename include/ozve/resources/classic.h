/* The textures and data of the classic filters. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_CLASSIC_H
#define OZVE_RESOURCES_CLASSIC_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
