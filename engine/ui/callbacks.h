// Callback lists of the interface.
//
// EventDelegate: one entry of a retained-mode widget's callback list
// (button clicks, tween ends, input submits). It is either a function that
// gets the sender object, or an operation of a component called by name with
// an optional fixed argument (the sender is passed when none is fixed), as a
// scene binds a button to an operation.
//
// ListenerList: the canvas interface's listener lists (Button::onClick,
// Slider::onValueChanged ...) with AddListener / RemoveListener /
// RemoveAllListeners.
//
// Both run over a snapshot, so a callback may change its own list.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/calls/method_table.h"
#include "engine/core/ptr.h"

namespace eng {

class Component;
class GameObject;

class EventDelegate {
public:
    EventDelegate() = default;
    // A callable taking the sender, or taking nothing.
    template <class F>
        requires std::is_invocable_v<F&, GameObject*>
    EventDelegate(F fn) : fn_(std::move(fn)) {}
    template <class F>
        requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, GameObject*>)
    EventDelegate(F fn) : fn_([f = std::move(fn)](GameObject*) mutable { f(); }) {}
    // Calls `method` of `target` by name; with no argument the sender is passed.
    EventDelegate(Component* target, std::string method);
    EventDelegate(Component* target, std::string method, Arg argument);
    EventDelegate(Component* target, std::string method, GameObject* objectArgument);

    // False for an empty delegate or one whose target is gone.
    bool isValid() const;
    void Execute(GameObject* sender) const;

    // Runs every entry of a list, in order, over a snapshot.
    static void Execute(const std::vector<EventDelegate>& list, GameObject* sender);
    // Replaces the list by one entry / adds one.
    static void Set(std::vector<EventDelegate>& list, EventDelegate d);
    static void Add(std::vector<EventDelegate>& list, EventDelegate d) { list.push_back(std::move(d)); }

private:
    std::function<void(GameObject*)> fn_;
    Ptr<Component> target_;
    std::string method_;
    Arg arg_;
    Ptr<GameObject> objectArg_;
    enum class ArgKind { Sender, Fixed, Object } argKind_ = ArgKind::Sender;
};

template <class... Args>
class ListenerList {
public:
    using Fn = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        entries_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 0;
};

}  // namespace eng
