/* The textures and data of the texture looks. <ozve/resources.h> says how they are stored. */
#ifndef OZVE_RESOURCES_TEXTURE_H
#define OZVE_RESOURCES_TEXTURE_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

ZVE_END_DECLS

#endif
