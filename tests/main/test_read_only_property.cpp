// A read-only property file, as an ordinary user meets it (an archived job, a colleague's file):
// it can be looked through, calculated, printed and written out as text, since none of that
// changes its bytes; an edit is refused when it would be saved. Every case runs as an
// unprivileged user, so that the file's permissions hold also when the tests run as root.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main_test_support.h"
#include "platform/codec.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "unprivileged.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSample = "サンプル物件.Fa1";
constexpr const char* kPrintAllDone = "全データの印刷が終わりました";

// The files a case starts from, read before the privileges are dropped: the tests' own folders
// need not be readable by the unprivileged user.
struct ShippedFiles {
    std::string data = mt::ReadBytes(mt::ShippedData("Qrtt.dat"));
    std::string sample = mt::ReadBytes(mt::ShippedData(kSample));
    std::string other = mt::ThreePickUps();
};

// The shipped home folder, made by the unprivileged user, with the sample as the last property;
// `read_only` names the files made read-only (mode 444). The session is opened on it and the
// start's events are kept.
class ReadOnlyHome {
  public:
    ReadOnlyHome(const ShippedFiles& shipped, const std::vector<std::string>& read_only)
        : sample(home.File(kSample)), data(home.File("Qrtt.dat")), shipped_(shipped) {
        mt::WriteBytes(sample, shipped.sample);
        mt::PrepareDataFile(home, sample, true, shipped.data);
        for (const char* picture : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
            std::ofstream(home.File(picture)) << "BM";
        s.services.all_pictures_present = true;
        for (const std::string& name : read_only) fs::permissions(home.File(name), kReadOnly);
        sample_bytes = mt::ReadBytes(sample);
        data_bytes = mt::ReadBytes(data);
        s.Open();
    }
    TForm1& F() { return s.F(); }
    // Chooses the writable three-pick-up property p.Fa1 with 物件選択; gives its path.
    std::string ChooseAnotherProperty() {
        const std::string other = home.File("p.Fa1");
        mt::WriteBytes(other, shipped_.other);
        s.services.AnswerOpenFile(other);
        F().F1Click();
        return other;
    }
    std::vector<std::string> PickUps() const { return vcl::IniFile(sample).ReadSections(); }
    void ExpectFilesUnchanged() const {
        EXPECT_EQ(mt::ReadBytes(sample), sample_bytes) << "the property's bytes stay";
        EXPECT_EQ(mt::ReadBytes(data), data_bytes) << "Qrtt.dat's bytes stay";
        EXPECT_EQ(fs::status(sample).permissions() & fs::perms::all, kReadOnly)
            << "the property stays read-only";
    }
    std::vector<std::string> Messages() const { return s.services.Messages(); }

    static constexpr fs::perms kReadOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

    mt::TempFolder home;
    mt::Session s;
    std::string sample;
    std::string data;
    std::string sample_bytes;
    std::string data_bytes;

  private:
    const ShippedFiles& shipped_;
};

// Runs `body` unprivileged on the home of `shipped` with the files `read_only` made read-only.
void OnHome(const ShippedFiles& shipped, const std::vector<std::string>& read_only,
            const std::function<void(ReadOnlyHome&)>& body) {
    mt::RunUnprivileged([&] {
        ReadOnlyHome h(shipped, read_only);
        body(h);
    });
}

// The same on the shipped home.
void OnHome(const std::vector<std::string>& read_only,
            const std::function<void(ReadOnlyHome&)>& body) {
    OnHome(ShippedFiles(), read_only, body);
}

// Runs `body` unprivileged on the shipped home with the sample read-only.
void OnReadOnlySample(const std::function<void(ReadOnlyHome&)>& body) {
    OnHome({kSample}, [&](ReadOnlyHome& h) {
        ASSERT_FALSE(::access(h.sample.c_str(), W_OK) == 0) << "the sample is read-only";
        body(h);
    });
}

// The message of a save that was refused because `file` is read-only.
void ExpectRefusedSave(const std::vector<std::string>& messages, const std::string& file) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ファイルを保存できませんでした（元のファイルはそのままです）"),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[0].find(file), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Permission denied"), std::string::npos) << messages[0];
}

TEST(ReadOnlyProperty, StartsOnItsFirstPickUpWithoutAMessage) {
    OnReadOnlySample([](ReadOnlyHome& h) {
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_FALSE(h.s.Ended());
        EXPECT_EQ(h.F().ComboBox1.Items(), h.PickUps());
        EXPECT_EQ(h.F().ComboBox1.Text(), "擁壁Ａ通り");
        EXPECT_EQ(h.F().REdit1.Text(), "12000");
        h.ExpectFilesUnchanged();
    });
}

TEST(ReadOnlyProperty, EveryPickUpCanBeChosenInTurn) {
    OnReadOnlySample([](ReadOnlyHome& h) {
        const std::vector<std::string> names = h.PickUps();
        ASSERT_EQ(names.size(), 3u);
        const vcl::IniFile stored(h.sample);
        for (int k : {1, 2, 0}) {
            h.F().ComboBox1.UserSelect(k);
            const std::string& name = names[static_cast<std::size_t>(k)];
            EXPECT_TRUE(h.Messages().empty()) << name;
            EXPECT_EQ(h.F().ComboBox1.ItemIndex(), k) << name;
            EXPECT_EQ(h.F().PrevPickIndex, k) << name;
            EXPECT_EQ(h.F().REdit1.Text(), stored.ReadString(name, "延長さ", "")) << name;
        }
        h.ExpectFilesUnchanged();
    });
}

TEST(ReadOnlyProperty, AnotherWritablePropertyCanBeOpened) {
    OnHome({kSample}, [](ReadOnlyHome& h) {
        const std::string other = h.ChooseAnotherProperty();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.F().PropertyFile, other);
        EXPECT_EQ(h.F().ComboBox1.Items(), (std::vector<std::string>{"擁壁A", "基礎B", "擁壁C"}));
        EXPECT_EQ(h.F().ComboBox1.Text(), "擁壁A");
        EXPECT_EQ(mt::ReadBytes(h.sample), h.sample_bytes);
        EXPECT_EQ(vcl::IniFile(h.data).ReadString("出力ファイル名", "DL", ""), other)
            << "the next start opens the property chosen";
    });
}

TEST(ReadOnlyProperty, TheContinuousTextOutputWritesEverySheet) {
    OnReadOnlySample([](ReadOnlyHome& h) {
        h.F().Q1Click();
        ASSERT_TRUE(h.F().Q1.Checked());
        const std::string out = h.home.File("all.txt");
        h.s.services.AnswerOpenFile(out);
        h.F().T1Click();
        EXPECT_TRUE(h.Messages().empty());
        std::vector<std::string> markers;
        for (const std::string& line : vcl::SplitTextLinesRaw(mt::ReadBytes(out)))
            if (line.rfind(mt::Cp932("【物件名："), 0) == 0)
                markers.push_back(vcl::DecodeCp932(line));
        EXPECT_EQ(markers, (std::vector<std::string>{"【物件名：サンプル物件】1",
                                                     "【物件名：サンプル物件】2",
                                                     "【物件名：サンプル物件】3"}));
        EXPECT_EQ(h.F().ComboBox1.ItemIndex(), 0);
        h.ExpectFilesUnchanged();
    });
}

TEST(ReadOnlyProperty, PrintAllPrintsEveryPage) {
    OnReadOnlySample([](ReadOnlyHome& h) {
        h.s.services.AnswerPrinterSetup(true);
        h.F().A2Click();
        std::vector<std::string> titles;
        for (const mt::Job& job : mt::JobsOf(h.s.services.printer.Calls()))
            titles.push_back(job.title);
        EXPECT_EQ(titles, h.PickUps());
        EXPECT_EQ(h.Messages(), std::vector<std::string>{kPrintAllDone});
        EXPECT_EQ(h.F().ComboBox1.ItemIndex(), 0);
        h.ExpectFilesUnchanged();
    });
}

// An edit would change the file: its save is refused, the edit stays on screen and the box stays
// on the edited pick-up.
TEST(ReadOnlyProperty, AnEditIsRefusedWhenAnotherPickUpIsChosen) {
    OnReadOnlySample([](ReadOnlyHome& h) {
        const std::vector<std::string> entries = h.home.Entries();
        h.F().REdit1.UserSetText("7770");
        h.F().ComboBox1.UserSelect(1);
        ASSERT_NO_FATAL_FAILURE(ExpectRefusedSave(h.Messages(), h.sample));
        EXPECT_EQ(h.F().ComboBox1.ItemIndex(), 0);
        EXPECT_EQ(h.F().ComboBox1.Text(), "擁壁Ａ通り");
        EXPECT_EQ(h.F().PrevPickIndex, 0);
        EXPECT_EQ(h.F().REdit1.Text(), "7770");
        h.ExpectFilesUnchanged();
        EXPECT_EQ(h.home.Entries(), entries) << "no temporary file is left";
    });
}

constexpr const char* kEndWithoutSaving =
    "編集した内容は保存されていません。保存せずに終了しますか？";

// After the refusal the user is asked whether to end without the edit: OK ends, キャンセル keeps
// the window with the edit.
TEST(ReadOnlyProperty, AnEditIsRefusedAtTheEnd) {
    for (const bool end : {true, false}) {
        SCOPED_TRACE(end ? "OK" : "キャンセル");
        OnReadOnlySample([end](ReadOnlyHome& h) {
            h.F().REdit1.UserSetText("7770");
            h.s.services.AnswerQuestion(end);
            h.F().Exit1Click();
            ASSERT_NO_FATAL_FAILURE(ExpectRefusedSave(h.Messages(), h.sample));
            ASSERT_EQ(h.s.services.Events().size(), 2u);
            EXPECT_EQ(h.s.services.Events()[1].text, kEndWithoutSaving);
            EXPECT_EQ(h.s.Ended(), end);
            EXPECT_EQ(h.F().Visible(), !end);
            EXPECT_EQ(h.F().ComboBox1.Text(), "擁壁Ａ通り");
            EXPECT_EQ(h.F().REdit1.Text(), "7770");
            h.ExpectFilesUnchanged();
        });
    }
}

// Properties whose written form is not their bytes: their pick-ups are looked through on a
// read-only copy as on one in the written form, and a writable copy is written as before.
struct LookThroughCase {
    const char* name;
    // The property's bytes, made from the shipped sample.
    std::string (*property)(const ShippedFiles& shipped);
    // The lines before its first section, which a write keeps at the top (UTF-8, CR LF).
    const char* lead_lines = "";
};

void PrintTo(const LookThroughCase& c, std::ostream* os) { *os << c.name; }

// The sample with 擁壁Ａ通り saved by the program after 鉄筋設定 → 設定完了: the mode's end sets
// the rate 70, which the save stores and the load of a pick-up with 鉄筋計算 blanks again.
std::string SavedAfterTheRebarSetting(const ShippedFiles& shipped) {
    mt::TempFolder home;
    const std::string sample = home.File(kSample);
    mt::WriteBytes(sample, shipped.sample);
    mt::PrepareDataFile(home, sample, true, shipped.data);
    mt::Session s;
    s.Open();
    TForm1& f = s.F();
    EXPECT_EQ(f.ComboBox1.Text(), "擁壁Ａ通り");
    EXPECT_TRUE(f.CheckBox1.Checked());
    f.Button2.UserClick();
    EXPECT_EQ(f.Button2.Caption(), "設定完了");
    f.Button2.UserClick();
    EXPECT_EQ(f.REdit18.Text(), "70");
    f.ComboBox1.UserSelect(1);
    EXPECT_TRUE(s.services.Messages().empty());
    EXPECT_EQ(vcl::IniFile(sample).ReadString("擁壁Ａ通り", "歩掛", ""), "70");
    return mt::ReadBytes(sample);
}

// The sample as an editor leaves it: a comment before the first section and in one, blanks
// around "=", LF line ends.
std::string HandEdited(const ShippedFiles& shipped) {
    std::string bytes = mt::ReplaceAll(shipped.sample, mt::Cp932("延長さ=12000\r\n"),
                                       mt::Cp932("延長さ = 12000\r\n; 現場で確認済み\r\n"));
    EXPECT_NE(bytes, shipped.sample);
    return mt::Cp932("; 擁壁の拾い（手で直した）\r\n") + mt::ReplaceAll(bytes, "\r\n", "\n");
}

class LookThrough : public ::testing::TestWithParam<LookThroughCase> {
  protected:
    void SetUp() override {
        shipped.sample = GetParam().property(shipped);
        ASSERT_FALSE(HasFailure());
    }
    // Chooses each other pick-up in turn and back to the first, then ends the program.
    static void WalkAndEnd(ReadOnlyHome& h) {
        const std::vector<std::string> names = h.PickUps();
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(h.F().ComboBox1.Text(), names[0]);
        EXPECT_TRUE(h.s.services.Events().empty()) << "the start says nothing";
        for (int k : {1, 2, 0}) {
            h.F().ComboBox1.UserSelect(k);
            const std::string& name = names[static_cast<std::size_t>(k)];
            EXPECT_EQ(h.F().ComboBox1.ItemIndex(), k) << name;
            EXPECT_EQ(h.F().PrevPickIndex, k) << name;
            EXPECT_EQ(h.F().REdit1.Text(), vcl::IniFile(h.sample).ReadString(name, "延長さ", ""))
                << name;
        }
        h.F().Exit1Click();
        EXPECT_TRUE(h.s.Ended());
    }

    ShippedFiles shipped;
    // The sample's written form: what a writable copy holds after the walk.
    const std::string written = mt::ReadBytes(mt::ShippedData(kSample));
};

TEST_P(LookThrough, AReadOnlyCopyIsLookedThroughWithoutAWord) {
    OnHome(shipped, {kSample}, [](ReadOnlyHome& h) {
        ASSERT_NE(::access(h.sample.c_str(), W_OK), 0) << "the sample is read-only";
        WalkAndEnd(h);
        EXPECT_TRUE(h.s.services.Events().empty()) << "no message, no question";
        h.ExpectFilesUnchanged();
    });
}

TEST_P(LookThrough, AWritableCopyIsWrittenAsBefore) {
    OnHome(shipped, {}, [this](ReadOnlyHome& h) {
        WalkAndEnd(h);
        EXPECT_TRUE(h.s.services.Events().empty());
        EXPECT_EQ(mt::ReadBytes(h.sample), mt::Cp932(GetParam().lead_lines) + written);
    });
}

TEST_P(LookThrough, AnEditOnAReadOnlyCopyIsStillRefusedAndKept) {
    OnHome(shipped, {kSample}, [](ReadOnlyHome& h) {
        h.F().ComboBox1.UserSelect(1);
        h.F().ComboBox1.UserSelect(0);
        ASSERT_TRUE(h.Messages().empty());
        h.F().REdit1.UserSetText("7770");
        h.F().ComboBox1.UserSelect(1);
        ASSERT_NO_FATAL_FAILURE(ExpectRefusedSave(h.Messages(), h.sample));
        EXPECT_EQ(h.F().ComboBox1.ItemIndex(), 0);
        EXPECT_EQ(h.F().PrevPickIndex, 0);
        EXPECT_EQ(h.F().REdit1.Text(), "7770");
        h.ExpectFilesUnchanged();
    });
}

const LookThroughCase kLookThroughCases[] = {
    {"SavedAfterTheRebarSetting", SavedAfterTheRebarSetting},
    {"HandEdited", HandEdited, "; 擁壁の拾い（手で直した）\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Properties, LookThrough, ::testing::ValuesIn(kLookThroughCases),
                         [](const ::testing::TestParamInfo<LookThroughCase>& info) {
                             return std::string(info.param.name);
                         });

// "Qrtt.dat" follows the same rule: the start and the end write it back unchanged, so a
// read-only one serves; a change of it is refused.
TEST(ReadOnlyDataFile, TheStartAndTheEndNeedNoWrite) {
    OnHome({"Qrtt.dat"}, [](ReadOnlyHome& h) {
        h.F().ComboBox1.UserSelect(1);
        h.F().Exit1Click();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(mt::ReadBytes(h.data), h.data_bytes);
    });
}

TEST(ReadOnlyDataFile, ChoosingAnotherPropertyIsRefused) {
    OnHome({"Qrtt.dat"}, [](ReadOnlyHome& h) {
        h.ChooseAnotherProperty();
        ASSERT_NO_FATAL_FAILURE(ExpectRefusedSave(h.Messages(), h.data));
        EXPECT_EQ(mt::ReadBytes(h.data), h.data_bytes);
    });
}

}  // namespace
