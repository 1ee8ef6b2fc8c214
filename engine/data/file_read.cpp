/*
 * Reads a whole file in binary form under a byte limit that is checked twice: against the reported
 * size before a buffer is allocated, and again while reading, since that size may be stale or
 * unavailable. The caller's string changes only on success.
 */
#include "engine/data/file_read.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/data/number_text.h"
#include "engine/log/log.h"

namespace eng {

namespace {
void LogTooLarge(const std::string& path, std::uintmax_t bytes, std::size_t maxBytes, bool atLeast) {
    Log::Warning(path + ": " + (atLeast ? "more than " : "") + IntText(static_cast<long long>(bytes)) +
                 " bytes, over the limit of " + IntText(static_cast<long long>(maxBytes)) + " bytes; not read");
}
}  // namespace

FileRead ReadFileAtMost(const std::string& path, std::size_t maxBytes, std::string& out) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return FileRead::Missing;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        LogTooLarge(path, size, maxBytes, false);
        return FileRead::TooLarge;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileRead::Missing;
    // The file may grow after its size was taken: read one byte past the limit at most.
    std::string bytes(ec ? maxBytes + 1 : static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::size_t got = static_cast<std::size_t>(in.gcount());
    // With a limit of 10 and a file measured at 4 bytes, the buffer starts at 5; if the file has
    // grown it goes to 10, then 11, and stops there.
    while (got == bytes.size() && got <= maxBytes) {
        bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        in.read(bytes.data() + got, static_cast<std::streamsize>(bytes.size() - got));
        got += static_cast<std::size_t>(in.gcount());
    }
    if (got > maxBytes) {
        // The buffer ends one byte past the limit, so got - 1 is the limit itself; the full size
        // is unknown.
        LogTooLarge(path, got - 1, maxBytes, true);
        return FileRead::TooLarge;
    }
    bytes.resize(got);
    out = std::move(bytes);
    return FileRead::Read;
}

}  // namespace eng
