/*
 * Forwards static calls to the store currently set, and ties a store transaction to a scope. Each
 * Prefs call looks the store up again through one atomic pointer, so SetStore redirects the calls
 * that follow it. A StoreTransaction instead stays with the store it got at construction, which
 * must outlive it.
 */
#include <atomic>

#include "engine/store/store.h"

namespace eng {
namespace {

// Not owned: reset it with SetStore(nullptr) before the store is destroyed.
std::atomic<Store*> g_store{nullptr};

// Used while no store is set, so a read or write before the engine starts (or
// after it stops) still works instead of crashing.
Store& Fallback() {
    static const std::unique_ptr<Store> store = MakeMemoryStore();
    return *store;
}

Store& Current() {
    Store* s = g_store.load(std::memory_order_acquire);
    return s ? *s : Fallback();
}

}  // namespace

// Release pairs with the acquire in Current(), so a thread that sees the pointer also sees the
// store fully built.
void Prefs::SetStore(Store* store) { g_store.store(store, std::memory_order_release); }
Store* Prefs::GetStore() { return &Current(); }

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) {
    Current().SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) { return Current().HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }

StoreTransaction::StoreTransaction(Store* store) : store_(store) { store_->BeginTransaction(); }
StoreTransaction::StoreTransaction() : StoreTransaction(Prefs::GetStore()) {}
StoreTransaction::~StoreTransaction() {
    if (open_) store_->RollbackTransaction();
}
bool StoreTransaction::Commit() {
    if (!open_) return false;
    // Cleared first, so the destructor won't roll back after a failed commit and end an enclosing
    // transaction's level.
    open_ = false;
    return store_->CommitTransaction();
}


}  // namespace eng
