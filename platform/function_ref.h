#pragma once

#include <type_traits>
#include <utility>

namespace ozve {

// A borrowed function object: what lets a loop be compiled once and serve many callers. For arguments only.
template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Function>
    requires(std::is_invocable_r_v<Result, Function&, Args...> &&
             !std::is_same_v<std::remove_cvref_t<Function>, FunctionRef>) FunctionRef(Function&& function)
        : function_(const_cast<void*>(static_cast<const void*>(&function))),
          call_([](void* callee, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<Function>*>(callee))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call_(function_, std::forward<Args>(args)...); }

private:
    void* function_;
    Result (*call_)(void*, Args...);
};

}  // namespace ozve
