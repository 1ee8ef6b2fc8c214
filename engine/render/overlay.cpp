/*
 * Keeps one program-wide list of drawing callbacks, sorted by order, and runs them on a canvas.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
struct Entry {
    int id;
    int order;
    OverlayPass pass;
};
std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}
int g_nextId = 1;
}  // namespace

int AddOverlayPass(int order, OverlayPass pass) {
    auto& p = Passes();
    int id = g_nextId++;
    p.push_back({id, order, std::move(pass)});
    // The stable sort keeps passes of equal order in the sequence they were added.
    std::stable_sort(p.begin(), p.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return id;
}

void RemoveOverlayPass(int id) {
    std::erase_if(Passes(), [id](const Entry& e) { return e.id == id; });
}

void RunOverlayPasses(Canvas2D& canvas) {
    // Running a copy lets a pass add or remove passes; such changes count from the next run.
    auto snapshot = Passes();
    for (auto& e : snapshot) e.pass(canvas);
}

}  // namespace eng
