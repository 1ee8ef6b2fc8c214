/*
 * Keeps typed values in a hash map and can undo a group of changes. Every write and delete first
 * passes its key to Remember, which inside a transaction saves the value from before the first
 * change. Nested transactions are counted by depth_ and share one set of saved values, so the
 * outermost end decides: it keeps all the changes, or puts the old values back if any level rolled
 * back.
 */
#include <optional>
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
    void SetInt(const std::string& key, int value) override { Write(key, value); }
    void SetFloat(const std::string& key, float value) override { Write(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Write(key, value); }
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) override {
        Remember(key);
        values_.erase(key);
    }
    void DeleteAll() override {
        for (const auto& [key, value] : values_) Remember(key);
        values_.clear();
    }

    void BeginTransaction() override { ++depth_; }
    bool CommitTransaction() override { return End(false); }
    void RollbackTransaction() override { End(true); }

private:
    template <typename T>
    T Read(const std::string& key, const T& defaultValue) const {
        auto it = values_.find(key);
        if (it == values_.end()) return defaultValue;
        // A value of another type counts as missing and isn't converted: after SetInt("a", 1),
        // GetFloat("a", 2.0f) returns 2.0f although HasKey("a") is true.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }

    void Write(const std::string& key, Value value) {
        Remember(key);
        values_[key] = std::move(value);
    }

    // The value a key had before the transaction first touched it, so a
    // rollback can put it back.
    void Remember(const std::string& key) {
        if (depth_ == 0 || before_.count(key)) return;
        auto it = values_.find(key);
        // nullopt records that the key did not exist, which tells a rollback to erase it.
        before_.emplace(key, it == values_.end() ? std::nullopt : std::optional<Value>(it->second));
    }

    bool End(bool rollback) {
        if (depth_ == 0) return false;
        // Stays set until the outermost end: after Begin, Begin, Rollback, Commit, the last call
        // restores the old values and returns false.
        failed_ = failed_ || rollback;
        // An inner end returns true even when the set is already bound to roll back; the real
        // outcome comes from the outermost one.
        if (--depth_ > 0) return true;
        bool saved = !failed_;
        if (failed_)
            for (auto& [key, value] : before_) {
                if (value) values_[key] = std::move(*value);
                else values_.erase(key);
            }
        before_.clear();
        failed_ = false;
        return saved;
    }

    std::unordered_map<std::string, Value> values_;
    std::unordered_map<std::string, std::optional<Value>> before_;
    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<Store> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace eng
