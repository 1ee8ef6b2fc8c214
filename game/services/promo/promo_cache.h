// The files of one promotion feature in the app's data folder: its
// descriptor ("adsMore.json", "adsFull.json") and its pictures, which live
// in a folder of their own so no downloaded name can overwrite a descriptor
// or the other feature's pictures. Pictures are written whole (a temporary
// name, then renamed), so a kill never leaves a picture that counts as cached
// but is cut short. Only plain file names are ever turned into paths.
#pragma once

#include <optional>
#include <string>

#include "engine/res/image_codec.h"
#include "engine/ui/sprite.h"

class PromoCache {
public:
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

// Today's day of the year, 1..366, local time.
int TodayDayOfYear();
// A descriptor saved on `storedDay` is due for a new look today. A stored day
// after today was saved in an earlier year, so it is due too.
bool DayUpdateDue(int storedDay, int today);
