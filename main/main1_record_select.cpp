/*
 * Lets the user choose a property file, records it in the data file under 出力ファイル名/DL, moves into
 * its folder and fills ComboBox1 with its pick-up names. A name nothing has becomes a new empty
 * file. An existing one is read once, its sections are listed and the first pick-up is loaded.
 * Each failure shows a message and returns false; a cancelled dialog closes the form and returns
 * true.
 */
#include <utility>

#include "main/UT_CLDir.h"
#include "main/main1.h"
#include "platform/filesys.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kPropertyExtension = ".Fa1";

// Case-sensitive: "a.fa1" does not match, so it becomes "a.fa1.Fa1".
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The bytes of the first line, up to its line break.
std::size_t FirstLineLength(const std::string& bytes) {
    // For "ab\r\n" this is 2; an empty file, or one that starts with a line break, gives 0.
    const std::size_t end = bytes.find_first_of("\r\n");
    return end == std::string::npos ? bytes.size() : end;
}

}  // namespace

bool TForm1::SelectProperty() {
    vcl::OpenDialogRequest request;
    request.initial_dir = PropertyFile.empty() ? vcl::GetCurrentDir() : FileDir(PropertyFile);
    request.title = "物件の選択《表示拡張子以外は【不許可】》";
    request.filter = "物件ファイル (*.Fa1)|*.Fa1";
    request.file_name = "新規作成";
    request.must_exist = false;
    const std::optional<std::string> chosen = Services().OpenFile(request);
    // A cancel keeps 新規作成 as the name the next dialog offers.
    open_dialog_file_name_ = chosen ? *chosen : request.file_name;
    if (!chosen) {
        Services().ShowMessage("終了させて頂きます");
        Close();
        return true;
    }
    std::string path = *chosen;
    if (!EndsWith(path, kPropertyExtension)) path += kPropertyExtension;

    // The box is emptied and PropertyFile is changed before any step that can fail, so a false
    // return leaves them that way.
    ComboBox1.ClearItems();
    PropertyFile = path;
    SetCaption("Mirvak：" + FileTitle(PropertyFile));

    if (!HomeDir.empty() && !vcl::SetCurrentDir(HomeDir)) {
        Services().ShowMessage("フォルダ【" + HomeDir + "】に移れません");
        return false;
    }
    {
        std::optional<vcl::IniFile> data = LoadIni(DataFilePath());
        if (!data) return false;
        data->WriteString("出力ファイル名", "DL", PropertyFile);
        if (!SaveIni(*data)) return false;
    }
    const std::string folder = FileDir(PropertyFile);
    if (!vcl::SetCurrentDir(folder)) {
        Services().ShowMessage("フォルダ【" + folder + "】に移れません");
        return false;
    }

    ActList();
    // Only a name nothing has is a new property: a FIFO, a device or a folder of that name is
    // refused by the read below, never replaced by an empty file.
    if (!vcl::NameTaken(PropertyFile)) {
        Services().ShowMessage("現在の【" + vcl::GetCurrentDir() + "】に【" +
                               FileTitle(PropertyFile) + "】を作成します(Y/y)");
        std::string error;
        if (!vcl::WriteFileAtomically(PropertyFile, "", error)) {
            Services().ShowMessage("物件ファイルを作成できませんでした\n\r" + error);
            return false;
        }
        Label21.SetCaption("1");
        CB_Set_off();
        EquBase();
        Ditch();
    } else {
        std::string bytes;
        std::string error;
        if (!vcl::ReadFileBytes(PropertyFile, bytes, error)) {
            Services().ShowMessage("ファイルを読み込めませんでした\n\r" + error);
            return false;
        }
        // A first line under three bytes, such as an empty file, counts as holding no pick-ups.
        if (FirstLineLength(bytes) < 3) {
            CB_Set_off();
            EquBase();
            Ditch();
        } else {
            ComboBox1.SetItems(
                vcl::IniFile::FromBytes(std::move(bytes), PropertyFile).ReadSections());
            if (!ComboBox1.Items().empty()) {
                ComboBox1.SetItemIndex(0);
                PrevPickIndex = 0;
                ListInput(ComboBox1.Text(), PropertyFile);
            } else {
                // With no sections there is no pick-up to delete.
                Button3.SetVisible(false);
            }
        }
    }
    // Every branch that leaves the box empty ends with PrevPickIndex at -1, marking no pick-up on
    // screen.
    if (ComboBox1.Items().empty()) PrevPickIndex = -1;
    return true;
}
