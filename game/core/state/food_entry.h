// One entry of the saved food stock: name, count and the need value of one
// portion, joined by "+" ("Cake+2+5"). The value text is written and read
// without the locale, so "2.5" stays "2.5" everywhere.
#pragma once

#include <optional>
#include <string>

struct FoodEntry {
    std::string name;       // the food's template name, never containing "+"
    int count = 0;          // at least 1 in a saved entry
    std::string valueText;  // kept as stored
    float value = 0;        // valueText read back
};

// Null for text that is not three fields with a whole count of at least 1 and
// a finite number value.
std::optional<FoodEntry> ParseFoodEntry(const std::string& text);
std::string FoodEntryText(const std::string& name, int count, const std::string& valueText);
// Shortest plain decimal that reads back to the same float ("5", "2.5").
std::string FoodValueText(float value);
