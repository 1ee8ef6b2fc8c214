#include <string>
#include <unordered_map>
#include <variant>

#include "engine/store/store.h"

namespace eng {
namespace {

// One value per key; the variant's type is the key's current type.
using Value = std::variant<int, float, std::string>;

class MemoryStore final : public Store {
public:
    int GetInt(const std::string& key, int defaultValue) const override {
        return Read<int>(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return Read<float>(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Read<std::string>(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }

private:
    template <typename T>
    T Read(const std::string& key, const T& defaultValue) const {
        auto it = values_.find(key);
        if (it == values_.end()) return defaultValue;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }

    std::unordered_map<std::string, Value> values_;
};

}  // namespace

std::unique_ptr<Store> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace eng
