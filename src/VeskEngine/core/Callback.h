// Typed callbacks, and handler(), which ties one to the life of an object.
#pragma once

#include "VeskEngine/core/Object.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace gamehall {
namespace detail {

template <class Function, class Tuple, size_t... Index>
constexpr bool acceptsElements(std::index_sequence<Index...>)
{
    return std::is_invocable_v<Function&, std::tuple_element_t<Index, Tuple>...>;
}

/// How many of the leading arguments in Tuple the function takes, or -1 when no number fits.
template <class Function, class Tuple, int Count = std::tuple_size_v<Tuple>>
constexpr int acceptedCount()
{
    if constexpr (Count < 0)
        return -1;
    else if constexpr (acceptsElements<Function, Tuple>(std::make_index_sequence<Count>()))
        return Count;
    else
        return acceptedCount<Function, Tuple, Count - 1>();
}

template <class Result, class Function, class Tuple, size_t... Index>
Result callWithElements(Function& function, [[maybe_unused]] Tuple arguments, std::index_sequence<Index...>)
{
    using Given = std::invoke_result_t<Function&, std::tuple_element_t<Index, Tuple>...>;
    if constexpr (std::is_void_v<Result> || std::is_void_v<Given>) {
        function(std::forward<std::tuple_element_t<Index, Tuple>>(std::get<Index>(arguments))...);
        return Result();
    } else {
        return function(std::forward<std::tuple_element_t<Index, Tuple>>(std::get<Index>(arguments))...);
    }
}

template <class T, class Function>
struct Handler {
    static constexpr bool kIsMethod = std::is_member_function_pointer_v<Function>;

    Ref<T> object;
    Function function;

    template <class... Args>
    requires(kIsMethod ? std::is_invocable_v<Function&, T*, Args...>
                       : std::is_invocable_v<Function&, Args...>) auto
    operator()(Args&&... args)
    {
        const bool alive = object && !object->isDestroyed();
        if constexpr (kIsMethod) {
            using Result = std::invoke_result_t<Function&, T*, Args...>;
            return alive ? (object.get()->*function)(std::forward<Args>(args)...) : Result();
        } else {
            using Result = std::invoke_result_t<Function&, Args...>;
            return alive ? function(std::forward<Args>(args)...) : Result();
        }
    }
};

} // namespace detail

template <class Signature>
class Callback;

/// Like std::function, with four differences. Calling an empty one does nothing and gives Result(). It may be
/// replaced or destroyed while it runs. The function may leave out trailing parameters that it has no use
/// for. A function without a result gives Result().
template <class Result, class... Args>
class Callback<Result(Args...)> {
    using Arguments = std::tuple<Args&&...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && detail::acceptedCount<Function, Arguments>() >= 0)
        Callback(Function function)
    {
        if constexpr (requires { function.operator bool(); }) {
            if (!function)
                return;
        }
        m_target = std::make_shared<Holder<Function>>(std::move(function));
    }

    explicit operator bool() const { return m_target != nullptr; }

    Result operator()(Args... args) const
    {
        const auto running = m_target;
        return running ? running->call(std::forward<Args>(args)...) : Result();
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result call(Args&&... args) = 0;
    };

    template <class Function>
    struct Holder final : Target {
        explicit Holder(Function held)
            : function(std::move(held))
        {
        }
        Result call(Args&&... args) override
        {
            return detail::callWithElements<Result>(function, Arguments(std::forward<Args>(args)...),
                std::make_index_sequence<detail::acceptedCount<Function, Arguments>()>());
        }
        Function function;
    };

    std::shared_ptr<Target> m_target;
};

/// A callback that does nothing once `object` is destroyed. `function` is one of its methods, or a lambda
/// that captures it: `handler(this, &Seat::onTimeout)`, `handler(this, [this, pot] { pay(pot); })`.
template <std::derived_from<Object> T, class Function>
auto handler(T* object, Function function)
{
    return detail::Handler<T, Function>{object, std::move(function)};
}

template <class T, class Function>
auto handler(const Ref<T>& object, Function function)
{
    return handler(object.get(), std::move(function));
}

} // namespace gamehall
