// The promotion features against a loopback HTTP server: a fresh data folder,
// a fixed local date, descriptors and icons served by path.
#pragma once

#include <memory>
#include <string>

#include "engine/res/image_codec.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/temp_data_folder.h"

class PromoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fresh for every case of a table that runs TearDown / SetUp in between.
        server.reset();
        server = std::make_unique<LoopbackHttpServer>();
        folder = std::make_unique<TempDataFolder>();
        folder->Use();
        eng::WallClock::SetFixed(today);
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::WallClock::Set({});
    }

    static std::string Png(int side = 8, std::uint8_t red = 200) {
        eng::PixelImage img{side, side, {}};
        for (int i = 0; i < side * side; ++i) img.rgba.insert(img.rgba.end(), {red, 80, 40, 255});
        const auto bytes = eng::EncodeImage(img, eng::ImageFormat::Png);
        return {bytes.begin(), bytes.end()};
    }
    static std::string Entry(const std::string& name, const std::string& pkg, const std::string& icon) {
        return "{\"name\":\"" + name + "\",\"pkg\":\"" + pkg + "\",\"icon\":\"" + icon + "\"}";
    }
    static std::string Descriptor(int version, const std::vector<std::string>& entries) {
        std::string games;
        for (const auto& e : entries) games += (games.empty() ? "" : ",") + e;
        return "{\"Version\":" + std::to_string(version) + ",\"games\":[" + games + "]}";
    }
    // Serves icon files under /img/.
    void ServeIcon(const std::string& icon, std::uint8_t red = 200) { server->Serve("/img/" + icon, {200, Png(8, red)}); }

    // Frames, with a little real time for the workers, until pred holds.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
    void RunRealSeconds(double s) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(s);
        while (std::chrono::steady_clock::now() < until) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static std::string Read(const std::string& path) {
        std::string s;
        eng::ReadFile(path, s, 1 << 26);
        return s;
    }

    eng::LocalDateTime today{2024, 3, 1, 12, 0, 0};  // day 61 of the year
    static constexpr int kToday = 61;
    std::unique_ptr<TempDataFolder> folder;
    std::unique_ptr<LoopbackHttpServer> server;
};
