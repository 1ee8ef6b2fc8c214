/*
 * Stores a promotion feature's descriptor and pictures on disk, and keeps the download budget that
 * both features share. Picture calls go through GetImagePath, which turns a bad name into an empty
 * path that the callers treat as a miss. A picture is decoded to pixels, saved as JPG, and later
 * loaded back as a texture and wrapped in a sprite. The day helpers at the end decide whether a
 * saved descriptor is due for a new look.
 */
#include "game/services/promo/promo_cache.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/services/data_folder.h"
#include "engine/time/clock.h"
#include "game/services/promo/promo_descriptor.h"

namespace fs = std::filesystem;

PromoCache::PromoCache(std::string descriptorName, std::string pictureFolder, std::string pictureSuffix)
    : descriptorName_(std::move(descriptorName)),
      pictureFolder_(std::move(pictureFolder)),
      pictureSuffix_(std::move(pictureSuffix)) {}

std::optional<eng::PixelImage> PromoCache::DecodePicture(const std::string& bytes) {
    return eng::DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, kMaxPictureSide);
}

namespace {
struct Downloads {
    int requests = 0;
    std::size_t bytes = 0;
    bool warned = false;
};
Downloads g_downloads;
// The variable exists only so that its initializer registers the reset; a new run then starts with
// a full budget and may warn again.
[[maybe_unused]] const bool g_downloadsReset = eng::RegisterRunStaticReset([] { g_downloads = {}; });
}  // namespace

bool PromoDownloads::Take(const std::string& logPrefix) {
    // Bytes are added by Spent after a request ends, so this compares what has already arrived:
    // with 31 MiB counted, one more request is still granted.
    if (g_downloads.requests >= kMaxRequests || g_downloads.bytes >= kMaxBytes) {
        if (!g_downloads.warned)
            eng::Log::Warning(logPrefix + ": this run's download budget is spent; nothing more is fetched");
        g_downloads.warned = true;
        return false;
    }
    ++g_downloads.requests;
    return true;
}

void PromoDownloads::Spent(std::size_t bytes) { g_downloads.bytes += bytes; }
int PromoDownloads::requests() { return g_downloads.requests; }

std::string PromoCache::GetSettingsFilePath() const { return eng::DataFolder::Combine(descriptorName_); }

bool PromoCache::ConfigFileExists() const {
    // The error_code overload reports a failure as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(GetSettingsFilePath(), ec);
}

std::optional<std::string> PromoCache::ReadConfig() const {
    std::string text;
    if (!eng::ReadFile(GetSettingsFilePath(), text, kMaxDescriptorBytes)) return std::nullopt;
    return text;
}

bool PromoCache::WriteConfig(const std::string& text) const {
    return eng::WriteFileAtomic(GetSettingsFilePath(), text);
}

std::string PromoCache::GetImagePath(const std::string& name) const {
    // The name is checked before it is joined to the folder, so a name with a slash never becomes
    // part of a path.
    if (!IsPlainFileName(name)) return {};
    return eng::DataFolder::Combine(pictureFolder_ + "/" + name + pictureSuffix_);
}

bool PromoCache::ImageExists(const std::string& name) const {
    const std::string path = GetImagePath(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool PromoCache::SaveImage(const std::string& name, const eng::PixelImage& image) const {
    const std::string path = GetImagePath(name);
    if (path.empty()) return false;
    const auto jpg = eng::EncodeImage(image, eng::ImageFormat::Jpg);
    if (jpg.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return eng::WriteFileAtomic(path, jpg.data(), jpg.size());
}

void PromoCache::DeleteImage(const std::string& name) const {
    const std::string path = GetImagePath(name);
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}

eng::TexturePtr PromoCache::LoadPNG(const std::string& name) const {
    std::string bytes;
    const std::string path = GetImagePath(name);
    if (path.empty() || !eng::ReadFile(path, bytes, kMaxPictureBytes)) return nullptr;
    // SaveImage writes JPG whatever pictureSuffix_ says, and the decoder is given only the bytes,
    // so the file's extension plays no part here.
    auto img = DecodePicture(bytes);
    if (!img) return nullptr;
    return eng::ToTexture(*img);
}

eng::SpritePtr PromoCache::SpriteFromTex2d(const eng::TexturePtr& tex, bool logMissing) {
    if (!tex) {
        if (logMissing) eng::Log::Info("tex is null");
        return nullptr;
    }
    return eng::Sprite::FromTexture(tex->name, tex);
}

int TodayDayOfYear() {
    using namespace std::chrono;
    const eng::LocalDateTime t = eng::WallClock::Now();
    const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    const year_month_day first{year{t.year}, January, day{1}};
    // The difference counts from 0, hence the + 1: 1 March is 59 days after 1 January, giving day
    // 60, or 61 in a leap year.
    return static_cast<int>((sys_days{ymd} - sys_days{first}).count()) + 1;
}

// Tests for inequality, not "less than", so day 365 stored and day 1 today is due.
bool DayUpdateDue(int storedDay, int today) { return storedDay != today; }
