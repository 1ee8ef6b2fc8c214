// Opening an app's store page from the promotion features.
#pragma once

#include <string>

// Opens the store page of `pkg` and returns its link; a value that is no
// package id is logged with `logPrefix`, opens nothing and gives "".
std::string OpenStorePage(const std::string& pkg, const std::string& logPrefix);
