// The textures of the soft-light looks, declared in <ozve/resources/softlight.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {

Recipes softlightRecipes() { return {}; }

}  // namespace ozve::painter
