// The textures of the geometric looks, declared in <ozve/resources/geometric.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {

Recipes geometricRecipes() { return {}; }

}  // namespace ozve::painter
