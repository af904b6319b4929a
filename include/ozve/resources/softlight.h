/* The textures and data of the soft-light looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_SOFTLIGHT_H
#define OZVE_RESOURCES_SOFTLIGHT_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
