/*
 * Parses small "key = value" texts and checks the resulting pairs and warnings, then drives the
 * static XLocalization through labels built in a running engine. The parser tests need no engine,
 * as they fill a local LocalizationTable. The fixture tests share one language and table through
 * static calls, so the fixture's TearDown writes "Example" again. A label takes its value when it
 * starts, and takes it again on each language change.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/util/x_localization.h"
#include "tests/support/engine_fixture.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(LocalizationParseTest, LinesGiveKeysAndValuesInFileOrder) {
    struct Case {
        const char* what;
        std::string text;
        Pairs pairs;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"plain and CRLF lines", "a = 1\r\nb = two words\nc = 3", {{"a", "1"}, {"b", "two words"}, {"c", "3"}}, {}},
        {"more parts join the value", "title = A = B\n", {{"title", "A = B"}}, {}},
        {"a line break in a value", "s = one\\ntwo", {{"s", "one\ntwo"}}, {}},
        {"an empty value and key", "e = \n = v", {{"e", ""}, {"", "v"}}, {}},
        {"bad lines are skipped and named", "ok = 1\nno separator\n\nx=y\r\n", {{"ok", "1"}},
         {"Lang line 2: no \" = \"", "Lang line 4: no \" = \""}},
        {"a repeated key keeps its first value", "k = first\nk = second",
         {{"k", "first"}}, {"Identical keys (k) found while loading localization"}},
        {"nothing", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        LocalizationTable table;
        ParseLocalization(c.text, "Lang", table);
        EXPECT_EQ(table.pairs(), c.pairs);
        // The exact count catches surplus warnings that the Contains checks below would let
        // through.
        EXPECT_EQ(log.Lines(eng::LogLevel::Warning).size(), c.logged.size());
        for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST(LocalizationParseTest, SetReplacesInPlaceOrAppends) {
    LocalizationTable table;
    ParseLocalization("a = 1\nb = 2", "Lang", table);
    table.Set("a", "9");
    table.Set("z", "0");
    EXPECT_EQ(table.pairs(), (Pairs{{"a", "9"}, {"b", "2"}, {"z", "0"}}));
}

class XLocalizeTest : public EngineTest {
protected:
    void TearDown() override {
        XLocalization::setLanguage("Example");
        EngineTest::TearDown();
    }
    // Key is assigned inside the batch, before the stepped frame, so the returned text already
    // shows its localized value.
    eng::Text* Label(const std::string& key) {
        eng::Text* text = nullptr;
        eng::BuildBatch([&] {
            auto* canvas = eng::GameObject::Create("Canvas");
            canvas->AddComponent<eng::Canvas>();
            auto* go = eng::GameObject::Create("Label", canvas->transform());
            text = go->AddComponent<eng::Text>();
            go->AddComponent<XLocalize>()->Key = key;
        });
        engine->Step();
        return text;
    }
};

TEST_F(XLocalizeTest, ATextShowsItsValueFromTheStartAndFollowsTheLanguage) {
    XLocalization::setLanguage("Example");
    eng::Text* title = Label("Title");
    EXPECT_EQ(title->text, "My Pet");  // the packaged file has CRLF lines
    EXPECT_EQ(XLocalization::Get("Sleep"), "Good night\nSleep tight");

    eng::LogCapture log;
    EXPECT_EQ(XLocalization::Get("Nope"), "Nope");
    EXPECT_TRUE(log.Contains("[Localization] Could not find the key Nope"));

    // A language without a file: warned, unloaded, texts show their keys.
    XLocalization::setLanguage("Klingon");
    EXPECT_TRUE(log.Contains("[Localization] Localization not found: Localization/Klingon"));
    EXPECT_FALSE(XLocalization::loaded());
    // No frame is stepped after setLanguage, so the label must be rewritten within that call.
    EXPECT_EQ(title->text, "Title");
    EXPECT_TRUE(log.Contains("[Localization] Localization hasn't been loaded yet."));

    XLocalization::setLanguage("Example");
    EXPECT_EQ(title->text, "My Pet");
    XLocalization::Set("Title", "Renamed");
    EXPECT_EQ(XLocalization::Get("Title"), "Renamed");
}

TEST_F(XLocalizeTest, ALanguageChangeSkipsDestroyedObjects) {
    XLocalization::setLanguage("Example");
    eng::Text* title = Label("Feed");
    // The frame stepped after Destroy lets the destruction complete before the language is written
    // again.
    eng::Destroy(title->gameObject());
    engine->Step();
    XLocalization::setLanguage("Example");  // must not touch the destroyed label
    EXPECT_TRUE(XLocalization::loaded());
}

}  // namespace
