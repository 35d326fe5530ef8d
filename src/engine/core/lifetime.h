#pragma once

// Weak references that read as none once their target is gone.
//
// Timers, replies and cached references all outlive what they point at now and then: a handler destroys its
// own button, a reply arrives after its screen closed. Anything that can be referred to later owns a
// Lifetime; whoever keeps a reference keeps a LifetimeToken (or a Weak<T>) and asks it before use.

#include <memory>

namespace Velmo::Engine {

class LifetimeToken {
public:
    LifetimeToken() = default;
    bool Alive() const { return !flag_.expired(); }
    explicit operator bool() const { return Alive(); }
    // False only for a default token, which never referred to anything; an ended target's token stays bound.
    bool Bound() const {
        const std::weak_ptr<const char> none;
        return flag_.owner_before(none) || none.owner_before(flag_);
    }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::weak_ptr<const char> flag) : flag_(std::move(flag)) {}
    std::weak_ptr<const char> flag_;
};

class Lifetime {
public:
    Lifetime() : flag_(std::make_shared<const char>('\0')) {}
    // A copy is a new thing with a life of its own; tokens of the original never follow it.
    Lifetime(const Lifetime&) : Lifetime() {}
    // Assigning changes nothing, so assigning a lifetime to itself is trivially fine.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    Lifetime(Lifetime&&) noexcept : Lifetime() {}
    Lifetime& operator=(Lifetime&&) noexcept { return *this; }
    ~Lifetime() = default;

    LifetimeToken Token() const { return LifetimeToken(flag_); }
    // Expires every token handed out so far, ahead of destruction.
    void End() { flag_ = std::make_shared<const char>('\0'); }

private:
    std::shared_ptr<const char> flag_;
};

// A pointer that turns into nullptr when its target's lifetime ends.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target, LifetimeToken token) : target_(target), token_(std::move(token)) {}

    T* Get() const { return token_.Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    LifetimeToken token_;
};

}  // namespace Velmo::Engine
