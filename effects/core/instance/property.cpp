// The one property of an instance. No effect gives it a range, so its value is always clamped to 0 and is not kept.
#include "effects/core/instance/instance.h"

using namespace ozve;

ZVEResult ZVEGetProPerty(EffectHandle handle, uint32_t property, uint32_t member, void* value, uint32_t size) {
    constexpr uint32_t kMaximum = 0;
    if (!Instance::usable(handle)) return ZVE_ERR_INVALID;
    if (property != ZVE_PROPERTY_LEVEL || member != ZVE_PROPERTY_MAXIMUM) return ZVE_ERR_UNSUPPORTED;
    if (!value || size != sizeof kMaximum) return ZVE_ERR_INVALID;
    storeUnaligned(value, kMaximum);
    return ZVE_OK;
}

ZVEResult ZVESetProPerty(EffectHandle handle, uint32_t property, uint32_t member, const void* value) {
    if (!Instance::usable(handle)) return ZVE_ERR_INVALID;
    if (property != ZVE_PROPERTY_LEVEL || member != ZVE_PROPERTY_VALUE) return ZVE_ERR_UNSUPPORTED;
    return value ? ZVE_OK : ZVE_ERR_INVALID;
}
