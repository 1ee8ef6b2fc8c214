// The cross-promotion descriptor both promotion features download: one JSON
// object {"Version": int, "games": [{"name", "pkg", "icon"}]}.
//
// Reading rules: a missing "Version" is 0 and a missing "games" an empty
// list; a text that is no object, a "Version" that is no integer or a
// "games" that is no array make the descriptor invalid. Entries are kept
// only when they are objects with the three strings, an "icon" that is a
// plain file name and a "pkg" that is a package id; others are logged and
// skipped, since they would name files or links the game must not make.
// At most kMaxPromoEntries entries are kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Entries past this many are dropped (logged): more than the page's list and
// the window's turns could ever show, and each one may cost a download.
inline constexpr int kMaxPromoEntries = 30;

struct PromoAppItem {
    std::string AppTitle;  // "name"
    std::string IconUrl;   // "icon": appended to the image server's URL; the cached file's name
    std::string Id;        // "pkg": the store package id
};

struct PromoDescriptor {
    int Version = 0;
    int AppsCount = 0;  // Items.size()
    std::vector<PromoAppItem> Items;
};

// nullopt for an invalid text; `error` then says why. `logPrefix` starts the
// lines about skipped entries.
std::optional<PromoDescriptor> ParsePromoDescriptor(const std::string& text, std::string* error = nullptr,
                                                    const std::string& logPrefix = "Promo");

// Letters, digits, "_", "-" and "." only; not empty, not "." or "..", at most 128 characters.
bool IsPlainFileName(const std::string& name);
// Dot-separated segments, each a letter followed by letters, digits or "_"; two or more segments.
bool IsPackageId(const std::string& pkg);
// The store's deep link to an app's page; empty for a value that is no package id.
std::string StoreLink(const std::string& pkg);
