#pragma once

// How one definition refers to another. Content files name the target by its id; once the content is
// loaded the reference is bound to the target itself, weakly: heroes and items built at run time are
// destroyed when the server withdraws them, and whatever still refers to one must then read it as none.
//
// A definition that can be referred to derives from Referable and has a DefinitionIdOf overload beside it.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/lifetime.h"

namespace Velmo::RPG {

// Empty for a blank text, else trimmed and lower-cased: the one form in which ids are stored and compared.
std::string NormalizeId(std::string_view id);

// Gives a definition a lifetime that references can watch. A copy is a new definition with its own.
class Referable {
public:
    Engine::LifetimeToken Token() const { return lifetime_.Token(); }

private:
    Engine::Lifetime lifetime_;
};

template <typename T>
class DefinitionRef {
public:
    using Target = T;

    DefinitionRef() = default;
    // Unbound until the content is resolved; a blank id refers to nothing.
    explicit DefinitionRef(std::string_view id) : id_(NormalizeId(id)) {}
    // Bound to a definition at hand; nullptr refers to nothing.
    DefinitionRef(const T* target) { Bind(target); }  // NOLINT(google-explicit-constructor)

    const std::string& Id() const { return id_; }
    // The target, or nullptr when none is set, it was never resolved or it has been destroyed.
    const T* Get() const { return target_.Get(); }
    const T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Bind(const T* target) {
        if (target == nullptr) {
            id_.clear();
            target_ = {};
            return;
        }
        id_ = NormalizeId(DefinitionIdOf(*target));
        target_ = Engine::Weak<const T>(target, target->Token());
    }

private:
    std::string id_;
    Engine::Weak<const T> target_;
};

template <typename T>
struct IsDefinitionRef : std::false_type {};
template <typename T>
struct IsDefinitionRef<DefinitionRef<T>> : std::true_type {};

}  // namespace Velmo::RPG

template <typename T>
struct Velmo::Engine::JsonTextCodec<Velmo::RPG::DefinitionRef<T>> {
    static std::string Write(const RPG::DefinitionRef<T>& ref) { return ref.Id(); }
    static std::string Read(std::string_view text, RPG::DefinitionRef<T>& out) {
        out = RPG::DefinitionRef<T>(text);
        return {};
    }
};
