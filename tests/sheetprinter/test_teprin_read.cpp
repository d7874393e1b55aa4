// tovelbra's start and its file reading: the first state, the open dialog, the lines and the
// failures.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/codec.h"
#include "sheet_test_support.h"
#include "tests/support/bounded_child.h"
#include "tests/support/odd_files.h"

namespace st {
namespace {

using Type = vcl::testing::Event::Type;

TEST_F(TovelbraTest, StartsSmallWithOnlyTheReadButton) {
    EXPECT_EQ(program.App().Title(), "Tovelbra");
    EXPECT_EQ(program.App().MainForm(), f);
    ASSERT_EQ(program.App().Forms().size(), 2u);
    EXPECT_EQ(program.App().Forms()[0], f);  // the main window first, then the print form
    EXPECT_EQ(program.App().Forms()[1], &program.Form2());
    EXPECT_EQ(f->Caption(), "Tovelbra");
    // 128 by 84 is the small start size, and reading a file turns it into 321 by 209.
    EXPECT_EQ(f->ClientWidth(), 128);
    EXPECT_EQ(f->ClientHeight(), 84);
    EXPECT_TRUE(f->Button1.Visible());
    EXPECT_FALSE(f->LB1.Visible());
    EXPECT_FALSE(f->Button2.Visible());
    EXPECT_FALSE(f->List1.Visible());
    EXPECT_EQ(f->List1.Caption(), "List1");
    EXPECT_EQ(program.Form2().Edit2.Text(), folder.Path());  // the picture folder
    EXPECT_EQ(program.Form2().Edit1.Text(), "500");
    EXPECT_TRUE(program.Form2().Label2.Visible());
    EXPECT_FALSE(program.Form2().Visible());
    // Starting opens no dialog and shows no message.
    EXPECT_TRUE(services.Events().empty());
}

TEST_F(TovelbraTest, TheKindIsTheCaptionOfList1AsAWholeNumber) {
    const struct {
        const char* caption;
        std::optional<int> kind;
    } cases[] = {{"List1", std::nullopt},
                 {"1", 1},
                 {"2", 2},
                 {"3", 3},
                 {"", std::nullopt},
                 {"1a", std::nullopt},
                 {" 1", std::nullopt}};
    // Only an exact decimal caption is a kind. "List1", an empty caption, a trailing letter and a
    // leading space give none.
    for (const auto& c : cases) {
        f->List1.SetCaption(c.caption);
        EXPECT_EQ(f->PrintStructureKind(), c.kind) << c.caption;
    }
}

TEST_F(TovelbraTest, TheDialogOpensInTheEstimatesFolderOfHomeWhenThereIsOne) {
    // With no 仕上拾い folder, the dialog opens in HOME, which the fixture points at the temporary
    // folder.
    services.AnswerOpenFile(std::nullopt);
    f->Button1Click();
    // This folder is made between the two clicks, so the second request shows that it is looked
    // for on each click.
    std::filesystem::create_directory(folder.File("仕上拾い"));
    services.AnswerOpenFile(std::nullopt);
    f->Button1Click();

    // Each cancelled dialog still records its open event.
    ASSERT_EQ(services.Events().size(), 2u);
    const vcl::OpenDialogRequest& first = services.Events()[0].open;
    EXPECT_EQ(first.initial_dir, folder.Path());
    EXPECT_EQ(first.filter, "出力編集ファイル (*.txt)|*.TXT");
    EXPECT_EQ(first.title, "");
    EXPECT_EQ(first.file_name, "");
    EXPECT_FALSE(first.must_exist);
    EXPECT_EQ(services.Events()[1].open.initial_dir, folder.File("仕上拾い"));
}

TEST_F(TovelbraTest, ACancelledDialogChangesNothing) {
    services.AnswerOpenFile(std::nullopt);
    f->Button1Click();
    EXPECT_EQ(f->ClientWidth(), 128);
    EXPECT_TRUE(f->Button1.Visible());
    EXPECT_FALSE(f->LB1.Visible());
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(TovelbraTest, ReadingShowsTheLinesAsTheyStandInTheLargeWindow) {
    const std::string long_line(5000, 'x');
    // Spaces at either end are kept. A lone CR inside a line is dropped rather than splitting the
    // line. An empty line stays, and a last line of 5000 characters without a line break is kept
    // whole.
    Read(vcl::EncodeCp932("  前後の空白  ") + "\r\n" + "lone\rcr\r\n" + "\r\n" + long_line);
    EXPECT_EQ(f->LB1.Items(),
              (std::vector<std::string>{"  前後の空白  ", "lonecr", "", long_line}));
    EXPECT_EQ(f->ClientWidth(), 321);
    EXPECT_EQ(f->ClientHeight(), 209);
    // The extent is twice the list's client width, so the list scrolls sideways past its bounds.
    EXPECT_EQ(f->LB1.HorizontalExtent(), 2 * f->LB1.ClientWidth());
    EXPECT_GT(f->LB1.HorizontalExtent(), f->LB1.Bounds().width);
    EXPECT_FALSE(f->Button1.Visible());
    EXPECT_TRUE(f->Button2.Visible());
    EXPECT_TRUE(f->LB1.Visible());
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(TovelbraTest, AFileThatCannotBeReadIsToldAndAnotherCanBeChosen) {
    // A missing file: the message must name its path, and the window stays small and empty.
    services.AnswerOpenFile(folder.File("ない.txt"));
    f->Button1Click();
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_NE(services.Messages()[0].find(folder.File("ない.txt")), std::string::npos);
    EXPECT_EQ(f->ClientWidth(), 128);
    EXPECT_TRUE(f->Button1.Visible());
    EXPECT_FALSE(f->LB1.Visible());
    EXPECT_EQ(f->LB1.Count(), 0);
    EXPECT_FALSE(program.App().Terminated());

    // A later choice reads normally, so the failure left nothing behind.
    Read(FileBytes({"a"}));
    EXPECT_EQ(f->LB1.Items(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(f->LB1.Visible());
}

TEST_F(TovelbraTest, AnEmptyFileGivesAnEmptyVisibleList) {
    // An empty file shows no message and still opens the large window with the print button.
    Read("");
    EXPECT_EQ(f->LB1.Count(), 0);
    EXPECT_TRUE(f->LB1.Visible());
    EXPECT_TRUE(f->Button2.Visible());
}

// A FIFO, a device (a link zero.txt -> /dev/zero as well) or a file beyond the limit, chosen in
// the dialog: refused at once with a message naming it; the window stays small, so another file
// can be chosen. The read runs in a child process with bounds of its own.
class TovelbraOddFile : public TovelbraTest,
                        public ::testing::WithParamInterface<oddfiles::OddFile> {
  protected:
    // What the choice of `path` gives: the messages, one a line, and the state of the window.
    std::string Choose(const std::string& path) {
        services.AnswerOpenFile(path);
        f->Button1Click();
        // For a refused file this gives the message, then "128 Button1 0 lines".
        std::string out;
        for (const std::string& m : services.Messages()) out += m + "\n";
        out += std::to_string(f->ClientWidth()) + " " + (f->Button1.Visible() ? "Button1 " : "") +
               (f->LB1.Visible() ? "LB1 " : "") + std::to_string(f->LB1.Count()) + " lines\n";
        return out;
    }
};

TEST_P(TovelbraOddFile, IsRefusedAtOnceWithAMessageNamingIt) {
    const oddfiles::Kind kind = GetParam().kind;
    const std::string path = folder.File("odd.txt");
    ASSERT_TRUE(oddfiles::Make(kind, path, FileBytes(SheetLines("現場", '1'))));
    const testchild::Outcome got = testchild::RunBounded([&] { return Choose(path); });
    ASSERT_TRUE(got.finished) << got.text;
    // The expected text is the refusal message followed by the small window with Button1 alone and
    // no lines.
    EXPECT_EQ(got.text, oddfiles::ReadRefusal(kind, path) + "\n128 Button1 0 lines\n");
    // Refusing the file must leave it in place.
    EXPECT_TRUE(oddfiles::StillThere(kind, path));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TovelbraOddFile, ::testing::ValuesIn(oddfiles::kOddFiles),
                         [](const ::testing::TestParamInfo<oddfiles::OddFile>& info) {
                             // Each case takes its param's name, so the test names tell the kinds
                             // apart.
                             return std::string(info.param.name);
                         });

TEST_F(TovelbraTest, ALinkToTheZeroDeviceIsRefusedAtOnce) {
    const std::string path = folder.File("zero.txt");
    // symlink returns 0 when the link is made.
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    const testchild::Outcome got = testchild::RunBounded([&] {
        services.AnswerOpenFile(path);
        f->Button1Click();
        // Only the first message is returned, or an empty string when there is none.
        return services.Messages().empty() ? std::string() : services.Messages()[0];
    });
    ASSERT_TRUE(got.finished) << got.text;
    // The link's own path is named, while the refusal is the device's.
    EXPECT_EQ(got.text, oddfiles::ReadRefusal(oddfiles::Kind::ZeroDevice, path));
}

}  // namespace
}  // namespace st
