// The textures of the texture looks, declared in <ozve/resources/texture.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {

Recipes textureRecipes() { return {}; }

}  // namespace ozve::painter
