// The textures of the classic filters, declared in <ozve/resources/classic.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {

Recipes classicRecipes() { return {}; }

}  // namespace ozve::painter
