/* The textures and data of the layered and paint looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_LAYERED_H
#define OZVE_RESOURCES_LAYERED_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
