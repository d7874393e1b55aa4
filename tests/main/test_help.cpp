// 説明書 and F1 open the manual; ルール and the help items each show their fixed message,
// "\n\r" being the line break.
#include <gtest/gtest.h>

#include <memory>

#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

// R1Click must post exactly one message. Its first line is a half-width space plus six ideographic
// spaces (U+3000) before the program name, and its second line is a half-width space plus eight
// before the version, so any slip between half-width and full-width padding fails the comparison.
TEST(HelpMessages, TheRulesMessageHasItsThreeLines) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    w.f.R1Click();
    const std::string blank = " ", ideographic = "\u3000";
    std::string six, eight;
    for (int i = 0; i < 6; ++i) six += ideographic;
    for (int i = 0; i < 8; ++i) eight += ideographic;
    EXPECT_EQ(w.services.Messages(),
              std::vector<std::string>{blank + six + "Mirvak\n\r" + blank + eight +
                                       "Ver 1.20\n\r演算結果については検証の上採用してください"});
}

// Each case uses a fresh window in its own folder, so the messages of one item never reach the
// next. An event count of one means the click showed its message and did nothing else.
TEST(HelpMessages, EachHelpItemShowsItsTextThroughItsMenuItem) {
    const struct {
        const char* item;
        const char* text;
    } cases[] = {
        {"N10", "余幅は500(=新積算基準)"},
        {"N11", "簡易山止がある場合は強制的に50に固定"},
        {"N12", "仕上高さのレベル差を採用"},
        {"N13", "仕上高さごとに長さで出力"},
        {"N27", "千鳥配筋は考慮しておりません\n\rですので適当にピッチは端折って下さい"},
        {"N15", "演算結果を画面表示"},
        {"N16", "演算結果をテキストに出力"},
        {"N18", "演算結果表示に計算式を含めるかどうか"},
        {"N20", "仕上げ名に「石」がある場合\n\r「調」が入って無い場合は計上しません"},
        {"N24", "下地処理条件によります\n\r吹、Ｔまたはタが入って居れば処理します"},
        {"N25", "下地処理条件によります"},
        {"N26",
         "打放下地で仕上げがタイルの場合は強制的にモルタルをみます\n\rその他は下地処理条件によりま"
         "す"},
    };
    for (const auto& c : cases) {
        mt::TempFolder home;
        mt::Window w(home.Path());
        vcl::MenuItem* item = w.f.FindMenuItem(c.item);
        // The assert ends the test before a null item is dereferenced, and the streamed name shows
        // which item is missing.
        ASSERT_NE(item, nullptr) << c.item;
        item->UserClick();
        EXPECT_EQ(w.services.Messages(), std::vector<std::string>{c.text}) << c.item;
        EXPECT_EQ(w.services.Events().size(), 1u) << c.item;
    }
}

// The three clicks add their messages in order, so m[0], m[1] and m[2] belong to N10, N11 and N24.
// Comparing CP932 bytes separates single-byte ASCII such as "500(=" from the double-byte
// characters around it.
TEST(HelpMessages, HalfAndFullWidthCharactersAreAsWritten) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    w.f.N10Click();
    w.f.N11Click();
    w.f.N24Click();
    const std::vector<std::string> m = w.services.Messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(mt::Cp932(m[0]),
              "\x97\x5D\x95\x9D\x82\xCD"
              "500(=\x90\x56\x90\xCF\x8E\x5A\x8A\xEE\x8F\x80)");
    EXPECT_NE(m[1].find("50"), std::string::npos);
    EXPECT_NE(mt::Cp932(m[2]).find("\x82\x73"), std::string::npos);  // full-width Ｔ
}

// Runs the same manual cases twice, once through M3 and once through F1. The factory rebuilds the
// window for every case that ExpectManualCases tries.
TEST(HelpManual, TheMenuItemAndF1OpenTheManualBesideTheProgram) {
    for (const bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "F1" : "Help > 説明書");
        mt::TempFolder home;
        std::unique_ptr<mt::Window> w;
        mt::ExpectManualCases(
            home.Path(),
            [&]() -> vcl::testing::ScriptedServices& {
                // Destroys the previous window before the next one is built over the same home
                // folder.
                w.reset();
                w = std::make_unique<mt::Window>(home.Path());
                return w->services;
            },
            [&] {
                if (by_key) {
                    EXPECT_TRUE(w->f.UserShortCut("F1"));
                } else {
                    w->f.M3.UserClick();
                }
            });
    }
}

// With program_folder set to the build's bin folder, the manual the build renders is the only
// document opened and no message appears. The existence assert reports a missing build product as
// such, not as a wrong open.
TEST(HelpManual, FromTheBuildTheBuildsManualOpens) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    w.services.program_folder = MIRVAK_BUILD_DIR "/bin";
    w.f.M3.UserClick();
    const std::string manual = MIRVAK_BUILD_DIR "/docs/manual/index.html";
    ASSERT_TRUE(vcl::FileExists(manual)) << "the build renders the manual";
    EXPECT_EQ(w.services.DocumentsOpened(), std::vector<std::string>{manual});
    EXPECT_TRUE(w.services.Messages().empty());
}

TEST(HelpManual, OpeningItChangesNothingInTheWindow) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    w.f.REdit1.SetText("1234");
    // The home folder holds no manual, so F1 takes the missing-manual path. Clearing events
    // beforehand leaves only what F1 causes.
    w.services.program_folder = home.Path();
    w.services.ClearEvents();
    const std::vector<std::string> files = home.Entries();
    EXPECT_TRUE(w.f.UserShortCut("F1"));
    EXPECT_EQ(w.f.REdit1.Text(), "1234");
    EXPECT_EQ(mt::EventTypes(w.services),
              std::vector<vcl::testing::Event::Type>{vcl::testing::Event::Type::Message})
        << "only the message of the missing manual; no save, no dialog";
    EXPECT_EQ(home.Entries(), files) << "no file written";
}

}  // namespace
