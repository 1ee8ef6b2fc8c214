// The files of one promotion feature in the app's data folder: its
// descriptor ("adsMore.json", "adsFull.json") and its pictures, which live
// in a folder of their own so no downloaded name can overwrite a descriptor
// or the other feature's pictures. Pictures are written whole (a temporary
// name, then renamed), so a kill never leaves a picture that counts as cached
// but is cut short. Only plain file names are ever turned into paths.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/res/image_codec.h"
#include "engine/ui/sprite.h"

class PromoCache {
public:
    // What a download may bring: a cached file above it was not written by us.
    static constexpr std::size_t kMaxDescriptorBytes = 256 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
    // Icons and the window's picture are shown at most screen-sized.
    static constexpr int kMaxPictureSide = 2048;
    // A downloaded or cached picture's pixels; none for bytes that are no
    // image or one with a side above kMaxPictureSide (refused before decoding).
    static std::optional<eng::PixelImage> DecodePicture(const std::string& bytes);

    // `pictureSuffix` is added to every picture name (".png" on the more-apps page).
    PromoCache(std::string descriptorName, std::string pictureFolder, std::string pictureSuffix);

    std::string GetSettingsFilePath() const;
    bool ConfigFileExists() const;
    std::optional<std::string> ReadConfig() const;
    bool WriteConfig(const std::string& text) const;

    // Empty for a name that is not a plain file name.
    std::string GetImagePath(const std::string& name) const;
    bool ImageExists(const std::string& name) const;
    // Re-encodes the downloaded picture as JPG and writes it whole.
    bool SaveImage(const std::string& name, const eng::PixelImage& image) const;
    void DeleteImage(const std::string& name) const;
    // The cached picture as a texture; null when missing or unreadable.
    eng::TexturePtr LoadPNG(const std::string& name) const;
    // A sprite over the whole texture; null (logging "tex is null") without one.
    static eng::SpritePtr SpriteFromTex2d(const eng::TexturePtr& tex, bool logMissing = false);

private:
    std::string descriptorName_, pictureFolder_, pictureSuffix_;
};

// What one run may download for both promotion features together, so a
// hostile list cannot make the game fetch without end.
class PromoDownloads {
public:
    static constexpr int kMaxRequests = 80;
    static constexpr std::size_t kMaxBytes = 32 * 1024 * 1024;
    // Takes one request from the run's budget; false, logged once a run with
    // `logPrefix`, once it is spent.
    static bool Take(const std::string& logPrefix);
    // Counts what a finished request brought.
    static void Spent(std::size_t bytes);
    static int requests();
};

// Today's day of the year, 1..366, local time.
int TodayDayOfYear();
// A descriptor saved on `storedDay` is due for a new look today. A stored day
// after today was saved in an earlier year, so it is due too.
bool DayUpdateDue(int storedDay, int today);
