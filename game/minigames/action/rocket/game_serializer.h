// The rocket pack's saved records: each record whole, as the text of an XML
// document under its own key of the store. A record that is absent reads as
// none; one that does not parse, has another root or lacks a field is logged
// with its key and line and reads as none too, so its owner starts from the
// defaults and its next save writes a good one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Rocket {

inline constexpr const char* kLastScoreKey = "lastScore";
inline constexpr const char* kAstronautsKey = "astronauts";
inline constexpr const char* kEconomyKey = "economy_data";
inline constexpr const char* kEquipKey = "equip_data";
inline constexpr const char* kInventoryKey = "inventory_data";

// One number: the best height in metres, the astronauts saved, or the
// block-tap race's best points (the last shares "lastScore" with the height).
struct Score {
    float amount = 0.0f;
};

struct EconomyData {
    float FM = 0.0f;
    float PM = 0.0f;
    float Energy = 0.0f;
};

struct InventoryEntry {
    std::string name;
    float amount = 0.0f;
};

using EquipList = std::vector<std::string>;
using InventoryList = std::vector<InventoryEntry>;

class GameSerializer {
public:
    static GameSerializer& Instance();

    // For T one of Score, EconomyData, EquipList, InventoryList.
    template <class T>
    void SaveElement(const T& record, const std::string& name);
    template <class T>
    std::optional<T> GetElement(const std::string& name);

    void SaveString(const std::string& key, const std::string& valor);
    std::string GetString(const std::string& key);

    // The record's XML text and back (tests, fuzzing); FromText logs nothing.
    template <class T>
    static std::string ToText(const T& record);
    template <class T>
    static std::optional<T> FromText(const std::string& text, std::string* error = nullptr);
};

}  // namespace Rocket
