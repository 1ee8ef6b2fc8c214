#include "game/minigames/action/rocket/game_serializer.h"

#include "engine/data/xml_record.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/core/state/saved_value.h"

namespace Rocket {

namespace {

// How each record maps onto its document.
template <class T>
struct Form;

// The line of a field that is missing or unreadable, for the log.
std::string Missing(const eng::XmlNode& parent, const std::string& field) {
    return "field <" + field + "> missing or unreadable in <" + parent.name() + "> at line " +
           std::to_string(parent.line());
}

bool ReadFloat(const eng::XmlNode& n, const char* field, float& out, std::string& error) {
    const auto v = n.Float(field);
    if (!v) {
        error = Missing(n, field);
        return false;
    }
    out = *v;
    return true;
}

template <>
struct Form<Score> {
    static constexpr const char* root = "Score";
    static void Write(eng::XmlNode n, const Score& s) { n.AddFloat("amount", s.amount); }
    static bool Read(const eng::XmlNode& n, Score& s, std::string& error) {
        return ReadFloat(n, "amount", s.amount, error);
    }
};

template <>
struct Form<EconomyData> {
    static constexpr const char* root = "EconomyData";
    static void Write(eng::XmlNode n, const EconomyData& e) {
        n.AddFloat("FM", e.FM);
        n.AddFloat("PM", e.PM);
        n.AddFloat("Energy", e.Energy);
    }
    static bool Read(const eng::XmlNode& n, EconomyData& e, std::string& error) {
        return ReadFloat(n, "FM", e.FM, error) && ReadFloat(n, "PM", e.PM, error) &&
               ReadFloat(n, "Energy", e.Energy, error);
    }
};

template <>
struct Form<EquipList> {
    static constexpr const char* root = "ArrayOfString";
    static void Write(eng::XmlNode n, const EquipList& items) {
        for (const std::string& s : items) n.AddText("string", s);
    }
    static bool Read(const eng::XmlNode& n, EquipList& items, std::string&) {
        for (const eng::XmlNode& item : n.Children("string")) items.push_back(item.value());
        return true;
    }
};

template <>
struct Form<InventoryList> {
    static constexpr const char* root = "ArrayOfInventoryEntry";
    static void Write(eng::XmlNode n, const InventoryList& entries) {
        for (const InventoryEntry& e : entries) {
            eng::XmlNode item = n.AddChild("InventoryEntry");
            item.AddText("name", e.name);
            item.AddFloat("amount", e.amount);
        }
    }
    static bool Read(const eng::XmlNode& n, InventoryList& entries, std::string& error) {
        for (const eng::XmlNode& item : n.Children("InventoryEntry")) {
            InventoryEntry e;
            const auto name = item.Text("name");
            if (!name) {
                error = Missing(item, "name");
                return false;
            }
            e.name = *name;
            if (!ReadFloat(item, "amount", e.amount, error)) return false;
            entries.push_back(std::move(e));
        }
        return true;
    }
};

}  // namespace

GameSerializer& GameSerializer::Instance() {
    static GameSerializer instance;
    return instance;
}

template <class T>
std::string GameSerializer::ToText(const T& record) {
    eng::XmlDocument doc(Form<T>::root);
    Form<T>::Write(doc.root(), record);
    return doc.Text();
}

template <class T>
std::optional<T> GameSerializer::FromText(const std::string& text, std::string* error) {
    std::string why;
    const auto doc = eng::XmlDocument::Parse(text, Form<T>::root, &why);
    T record{};
    if (doc && Form<T>::Read(doc->root(), record, why)) return record;
    if (error) *error = why;
    return std::nullopt;
}

template <class T>
void GameSerializer::SaveElement(const T& record, const std::string& name) {
    SaveString(name, ToText(record));
}

template <class T>
std::optional<T> GameSerializer::GetElement(const std::string& name) {
    const std::string text = GetString(name);
    if (text.empty()) return std::nullopt;
    std::string error;
    auto record = FromText<T>(text, &error);
    if (!record) eng::Log::Warning("Saved record \"" + name + "\" is unreadable (" + error + "); using the defaults");
    return record;
}

void GameSerializer::SaveString(const std::string& key, const std::string& valor) { eng::Prefs::SetString(key, valor); }

// A saved record is a few hundred bytes of XML.
std::string GameSerializer::GetString(const std::string& key) { return ReadSavedText(key, "", 16 * 1024); }

#define ROCKET_RECORD(T)                                                                   \
    template void GameSerializer::SaveElement<T>(const T&, const std::string&);            \
    template std::optional<T> GameSerializer::GetElement<T>(const std::string&);           \
    template std::string GameSerializer::ToText<T>(const T&);                              \
    template std::optional<T> GameSerializer::FromText<T>(const std::string&, std::string*)
ROCKET_RECORD(Score);
ROCKET_RECORD(EconomyData);
ROCKET_RECORD(EquipList);
ROCKET_RECORD(InventoryList);
#undef ROCKET_RECORD

}  // namespace Rocket
