// libFuzzer target for the rocket pack's saved records: XML text under store
// keys that anyone can edit. Whatever parses must come back the same after
// one more write and read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/data/float_text.h"
#include "engine/data/xml_record.h"
#include "engine/log/log.h"
#include "game/minigames/action/rocket/game_serializer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return 0;
}

namespace {

// Equality here is by bits, so 0.0 and -0.0 count as different. NaN is unequal to itself, so the
// second half lets two NaNs match whatever their bits are.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }

template <class T, class Same>
void RoundTrip(const std::string& text, Same same) {
    using Rocket::GameSerializer;
    // Text that is refused as a T ends the check without an abort; only text accepted once is held
    // to the round trip.
    const auto first = GameSerializer::FromText<T>(text);
    if (!first) return;
    const auto again = GameSerializer::FromText<T>(GameSerializer::ToText(*first));
    if (!again || !same(*first, *again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The same input is tried as every record type in turn, so one input can reach each reader.
    RoundTrip<Rocket::Score>(text, [](auto& a, auto& b) { return SameFloat(a.amount, b.amount); });
    RoundTrip<Rocket::EconomyData>(text, [](auto& a, auto& b) {
        return SameFloat(a.FM, b.FM) && SameFloat(a.PM, b.PM) && SameFloat(a.Energy, b.Energy);
    });
    RoundTrip<Rocket::EquipList>(text, [](auto& a, auto& b) { return a == b; });
    RoundTrip<Rocket::InventoryList>(text, [](auto& a, auto& b) {
        // Sizes are compared first, so b[i] stays in range in the loop below.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || !SameFloat(a[i].amount, b[i].amount)) return false;
        return true;
    });
    if (const auto v = eng::ParseFloatText(text)) {
        const auto back = eng::ParseFloatText(eng::FloatText(*v));
        if (!back || !SameFloat(*v, *back)) std::abort();
    }
    // The result is dropped on purpose: the parse only has to return, whatever the text, with an
    // error string there for it to fill.
    std::string error;
    (void)eng::XmlDocument::Parse(text, "Score", &error);
    return 0;
}
