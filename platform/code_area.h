#pragma once

#include <ozve/platform/code_area.h>

#include <memory>

namespace ozve {

// Owns the memory of one generated function: allocate, write to words(), seal, then call entry().
// A step that fails leaves the owner empty.
class CodeArea {
public:
    // ZVE_ERR_ALLOCATION when there is no memory, ZVE_ERR_SYSTEM when it cannot be locked.
    ZVEResult allocate(size_t bytes);

    // Makes the code executable and no longer writable. ZVE_ERR_SYSTEM when the system refuses.
    ZVEResult seal();

    // Hands the area to a caller who will MCodeFree it.
    [[nodiscard]] MCodeArea* release() { return area_.release(); }

    void reset() { area_.reset(); }
    bool empty() const { return !area_; }
    size_t bytes() const { return area_ ? area_->size : 0; }
    uint32_t* words() const { return area_ ? static_cast<uint32_t*>(area_->address) : nullptr; }

    template <class Function>
    Function* entry() const {
        return reinterpret_cast<Function*>(words());
    }

private:
    struct Free {
        void operator()(MCodeArea* area) const { MCodeFree(area); }
    };
    std::unique_ptr<MCodeArea, Free> area_;
};

}  // namespace ozve
