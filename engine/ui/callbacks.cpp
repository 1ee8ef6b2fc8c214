/*
 * Runs callback entries that hold either a function or a component operation called by name. The
 * constructors settle which argument goes with the name, and Execute picks the path at call time:
 * a stored function comes first, otherwise the target is looked up and the name is called on it.
 */
#include "engine/ui/callbacks.h"

#include "engine/core/game_object.h"

namespace eng {

EventDelegate::EventDelegate(Component* target, std::string method) : target_(target), method_(std::move(method)) {}

EventDelegate::EventDelegate(Component* target, std::string method, Arg argument)
    : target_(target), method_(std::move(method)), arg_(std::move(argument)), argKind_(ArgKind::Fixed) {}

EventDelegate::EventDelegate(Component* target, std::string method, GameObject* objectArgument)
    : target_(target), method_(std::move(method)), objectArg_(objectArgument), argKind_(ArgKind::Object) {}

bool EventDelegate::isValid() const {
    if (fn_) return true;
    return target_ && !method_.empty();
}

void EventDelegate::Execute(GameObject* sender) const {
    if (fn_) {
        fn_(sender);
        return;
    }
    Component* t = target_.get();
    // A target that is gone ends the call quietly, so callers need not ask isValid first.
    if (!t || method_.empty()) return;
    switch (argKind_) {
        case ArgKind::Sender: t->CallByName(method_, Arg(sender)); break;
        case ArgKind::Fixed: t->CallByName(method_, arg_); break;
        // A bound object that is gone arrives as null, never dangling.
        case ArgKind::Object: t->CallByName(method_, Arg(objectArg_.get())); break;
    }
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list, GameObject* sender) {
    auto snapshot = list;
    for (const auto& d : snapshot) d.Execute(sender);
}

// The entry comes in by value, so passing an element of the same list survives the clear.
void EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate d) {
    list.clear();
    list.push_back(std::move(d));
}

}  // namespace eng
