// Live components of one kind in creation order (renderers, cameras, lights).
#pragma once

#include <algorithm>
#include <vector>

namespace eng::render_internal {

template <class T>
class Registry {
public:
    void Add(T* t) { items_.push_back(t); }
    void Remove(T* t) {
        auto it = std::find(items_.rbegin(), items_.rend(), t);
        if (it != items_.rend()) items_.erase(std::next(it).base());
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

// Never destroyed: components released by static destructors still find it.
template <class T>
Registry<T>& RegistryOf() {
    static auto* r = new Registry<T>();
    return *r;
}

}  // namespace eng::render_internal
