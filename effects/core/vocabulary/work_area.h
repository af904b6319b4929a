#pragma once

#include "platform/owned.h"

namespace ozve {

// Owns what set-up prepared for an effect: one struct of the effect's own type.
class WorkArea {
public:
    // Replaces the contents with a value-initialised Work. Null when there is no memory.
    template <class Work>
    [[nodiscard]] Work* create() {
        Owned<Work> work = makeOwned<Work>();
        held_ = {work.release(), Release{&typeOf<Work>}};
        return get<Work>();
    }

    // Null unless a Work is held: a host may hand one effect's context to another's filter.
    template <class Work>
    Work* get() const {
        return held_.get_deleter().type == &typeOf<Work> ? static_cast<Work*>(held_.get()) : nullptr;
    }

    bool empty() const { return !held_; }
    void reset() { held_.reset(); }

private:
    struct Type {
        void (*destroy)(void*);
    };

    template <class Work>
    static void destroy(void* work) {
        HeapDelete{}(static_cast<Work*>(work));
    }

    // Its address names the type. It is not const, so that no linker folds two of them into one.
    template <class Work>
    static constinit inline Type typeOf{destroy<Work>};

    struct Release {
        const Type* type;
        void operator()(void* work) const { type->destroy(work); }
    };

    std::unique_ptr<void, Release> held_{nullptr, Release{nullptr}};
};

}  // namespace ozve
