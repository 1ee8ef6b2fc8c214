/*
 * Checks that texts and pictures to share go to a registered handler or, on the desktop without
 * one, that a picture is copied to the Shared folder with its texts beside it. It also covers the
 * file writing that replaces a file as a whole. The fixture points the data folder at a temporary
 * one, so each path is built through it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/share.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_data_folder.h"

using eng::ShareRequest;
using eng::ShareService;

class ShareTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder.Use();
    }
    void WritePicture(const std::string& name) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is shared. The bytes are no real picture, as the tests just need a file that exists.
        std::ofstream(folder.File(name), std::ios::binary) << "PNGDATA";
    }
    TempDataFolder folder;
};

TEST_F(ShareTest, ARegisteredHandlerGetsTextAndImageSharesWithTheirTexts) {
    std::vector<ShareRequest> got;
    auto old = ShareService::SetHandler([&](const ShareRequest& r) { got.push_back(r); });
    WritePicture("shot.png");
    ShareService::ShareText("Hi", "Come play", "Send with");
    ShareService::ShareImage(folder.File("shot.png"), "Share to Friends", "A text", "Share via...");
    // Restored before the first ASSERT, which may leave the test early: the handler refers to the
    // local list and must not stay registered after it is gone.
    ShareService::SetHandler(old);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].subject, "Hi");
    EXPECT_EQ(got[0].text, "Come play");
    EXPECT_EQ(got[0].chooserTitle, "Send with");
    EXPECT_TRUE(got[0].imagePath.empty());
    EXPECT_EQ(got[1].imagePath, folder.File("shot.png"));
    EXPECT_EQ(got[1].chooserTitle, "Share via...");
    // Requests are recorded even when a handler takes them.
    EXPECT_EQ(ShareService::Shared().size(), 2u);
}

TEST_F(ShareTest, OnTheDesktopAPictureIsCopiedWithItsTextsAndTheLogSaysWhere) {
    eng::LogCapture log;
    WritePicture("pet.png");
    ShareService::ShareImage(folder.File("pet.png"), "Share to Friends", "Join me", "Share via...");
    EXPECT_TRUE(folder.Exists("Shared/pet.png"));
    std::string texts;
    ASSERT_TRUE(eng::ReadFile(folder.File("Shared/pet.png.txt"), texts, 1 << 26));
    EXPECT_NE(texts.find("Share to Friends"), std::string::npos);
    EXPECT_NE(texts.find("Join me"), std::string::npos);
    EXPECT_TRUE(log.Contains("Share: picture written to " + folder.File("Shared/pet.png")));
}

TEST_F(ShareTest, AMissingPictureSharesNothing) {
    eng::LogCapture log;
    ShareService::ShareImage(folder.File("none.png"), "s", "t", "c");
    // A picture that does not exist is logged and leaves no record, unlike the shares above.
    EXPECT_TRUE(ShareService::Shared().empty());
    EXPECT_TRUE(log.Contains("Share: no picture at"));
}

TEST_F(ShareTest, FilesAreReplacedWholeAndTheTemporaryNameIsGone) {
    const std::string path = folder.File("a.json");
    ASSERT_TRUE(eng::WriteFileAtomic(path, std::string("first")));
    // The second write meets an existing file and must replace it, not add to it.
    ASSERT_TRUE(eng::WriteFileAtomic(path, std::string("second")));
    std::string back;
    ASSERT_TRUE(eng::ReadFile(path, back, 1 << 26));
    EXPECT_EQ(back, "second");
    EXPECT_FALSE(folder.Exists("a.json.part"));
    // Missing folders are not created; the write reports failure instead.
    EXPECT_FALSE(eng::WriteFileAtomic(folder.File("no/such/dir/x"), std::string("y")));
}
