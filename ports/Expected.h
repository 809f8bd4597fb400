// The one result convention of the operations that can fail with a reason, from the device
// exchanges up to the commands: a value, or why there is none, as data. Each front end words the
// reason itself (the window with its lines and boxes, zeptu with its one-line outcome and exit
// status). Reasons are small enums or structs of the layer that fails, not finished messages;
// the one exception is a refusal of a configuration file or of an output file, a text::Message
// that every front end words as it stands (it names the file, the key and the window's check).
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace ports {

// A reason, on its way into an Expected: `return Fail(Reason::InUse);`.
template <typename E>
struct Unexpected {
    E error;
};

template <typename E>
Unexpected<std::decay_t<E>> Fail(E&& error) {
    return {std::forward<E>(error)};
}

// Holds a T, or the E that says why there is none. Reading the side that is not held is a fault
// of the caller (std::bad_variant_access).
template <typename T, typename E>
class Expected {
  public:
    Expected(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    template <typename G>
    Expected(Unexpected<G> failure) : m_state(std::in_place_index<1>, std::move(failure.error)) {}

    bool HasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() { return std::get<0>(m_state); }
    const T& Value() const { return std::get<0>(m_state); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    const E& Error() const { return std::get<1>(m_state); }

  private:
    std::variant<T, E> m_state;
};

// The value of an Expected<Done, E>: success with nothing to hand back.
struct Done {};

}  // namespace ports
