#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "main/main1.h"

namespace {

// The keys of a pick-up's section, in the order the save writes them.
constexpr const char* kLength = "延長さ";
constexpr const char* kFinishHeightFront = "仕上高表";
constexpr const char* kFinishHeightBack = "仕上高裏";
constexpr const char* kEmbedment = "根入長";
constexpr const char* kLevelling = "均しｺﾝ";
constexpr const char* kCrushedStone = "砕石";
constexpr const char* kBaseWidth = "ﾍﾞｰｽ幅";
constexpr const char* kWallWidth = "幅";
constexpr const char* kBaseThickness = "ﾍﾞｰｽ厚";
constexpr const char* kRate = "歩掛";
constexpr const char* kFinishFront = "表面仕上";
constexpr const char* kFinishBack = "裏面仕上";
constexpr const char* kFinishTop = "天端仕上";
constexpr const char* kWeepPipes = "水抜有無";
constexpr const char* kWeepPitch = "水抜Ｐ";
constexpr const char* kBlock = "ＣＢ有無";
constexpr const char* kBlockFront = "ＣＢ表面";
constexpr const char* kBlockBack = "ＣＢ裏面";
constexpr const char* kBlockTop = "ＣＢ天端";
constexpr const char* kBlockHeight = "ＣＢＨ";
constexpr const char* kBlockWidth = "ＣＢＷ";
constexpr const char* kBlockCoping = "ＣＢ笠木";
constexpr const char* kRebar = "鉄筋";
constexpr const char* kBaseMainPitch = "ベＰ";
constexpr const char* kStemVerticalPitch = "縦Ｐ";
constexpr const char* kBaseDistributionPitch = "配Ｐ";
constexpr const char* kStemHorizontalPitch = "横Ｐ";
// Spelled with the hiragana べ, unlike the other keys beginning with the katakana ベ.
constexpr const char* kBaseMainBar = "べ筋";
constexpr const char* kStemVerticalBar = "縦筋";
constexpr const char* kBaseDistributionBar = "配筋";
constexpr const char* kStemHorizontalBar = "横筋";
constexpr const char* kBaseDouble = "ベ複";
constexpr const char* kStemDouble = "立複";
constexpr const char* kExcavation = "根切要項";
constexpr const char* kBackfill = "埋戻し土";
constexpr const char* kProtrusion = "地業出幅";
constexpr const char* kEmbedmentDifference = "根入差";
constexpr const char* kEarthRetaining = "簡易山止";
constexpr const char* kSubstrate = "下地種類";
constexpr const char* kLevelUsed = "Level有無";
constexpr const char* kLevelDifference = "Level差";
constexpr const char* kBase = "ベース";
constexpr const char* kDitch = "Ｕ字溝";

static_assert(std::string_view(kBaseMainBar).substr(0, 3) == "\xE3\x81\xB9", "hiragana be");
static_assert(std::string_view(kBaseMainPitch).substr(0, 3) == "\xE3\x83\x99", "katakana be");
static_assert(std::string_view(kBaseDouble).substr(0, 3) == "\xE3\x83\x99", "katakana be");
static_assert(std::string_view(kBase).substr(0, 3) == "\xE3\x83\x99", "katakana be");

constexpr const char* kSettingDone = "設定完了";

// The layout code of the kind the marks give: "1" L-type wall, "2" base, "3" U-ditch.
const char* LayoutCode(const TForm1& f) {
    if (f.U2.Checked()) return "3";
    if (f.B1.Checked()) return "2";
    return "1";
}

// Switches the layout on screen (its code in Label21) to the kind just marked by a load. Label21
// then names the loaded kind's layout, so that a load that follows without a save starts from the
// layout really on screen.
void SwitchLayoutForLoad(TForm1& f) {
    const std::string& code = f.Label21.Caption();
    const bool base = f.B1.Checked();
    const bool ditch = f.U2.Checked();
    if (code == "1") {
        if (base) f.EquBase();
        if (ditch) f.Ditch();
    } else if (code == "2") {
        if (!base) f.EquBase();
        if (ditch) f.Ditch();
    } else if (code == "3") {
        if (!ditch) f.Ditch();
        if (base) f.EquBase();
    }
    f.Label21.SetCaption(LayoutCode(f));
}

// The record the save writes, as one text of its keys and values in order (no file's bytes are
// made): two screens that give the same text are stored alike.
class RecordWriter {
  public:
    void WriteString(const std::string&, const char* key, const std::string& value) {
        text_ += key;
        text_ += '\0';
        text_ += value;
        text_ += '\0';
    }
    void WriteInteger(const std::string& s, const char* key, std::int32_t value) {
        WriteString(s, key, std::to_string(value));
    }
    void WriteBool(const std::string& s, const char* key, bool value) {
        WriteString(s, key, value ? "1" : "0");
    }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

}  // namespace

template <class Ini>
void TForm1::WriteRecord(Ini& ini, const std::string& s) const {
    ini.WriteString(s, kLength, REdit1.Text());
    ini.WriteString(s, kFinishHeightFront, REdit2.Text());
    ini.WriteString(s, kFinishHeightBack, REdit3.Text());
    ini.WriteString(s, kEmbedment, REdit4.Text());
    ini.WriteString(s, kLevelling, REdit5.Text());
    ini.WriteString(s, kCrushedStone, REdit6.Text());
    ini.WriteString(s, kBaseWidth, REdit7.Text());
    ini.WriteString(s, kWallWidth, REdit8.Text());
    ini.WriteString(s, kBaseThickness, REdit9.Text());
    ini.WriteString(s, kRate, REdit18.Text());

    // In the CB setting mode the boxes show the block finishes; the wall's are parked.
    const bool block_mode = Button1.Caption() == kSettingDone;
    ini.WriteString(s, kFinishFront, block_mode ? YH_H.Caption() : ComboBox2.Text());
    ini.WriteString(s, kFinishBack, block_mode ? YH_U.Caption() : ComboBox3.Text());
    ini.WriteString(s, kFinishTop, block_mode ? YH_T.Caption() : ComboBox4.Text());

    const bool weep = CheckBox2.Checked();
    ini.WriteBool(s, kWeepPipes, weep);
    ini.WriteString(s, kWeepPitch, weep ? REdit10.Text() : "");

    const bool block = CheckBox3.Checked();
    ini.WriteBool(s, kBlock, block);
    ini.WriteString(s, kBlockFront, block ? CB_H.Caption() : "");
    ini.WriteString(s, kBlockBack, block ? CB_U.Caption() : "");
    ini.WriteString(s, kBlockTop, block ? CB_T.Caption() : "");
    ini.WriteString(s, kBlockHeight, block ? REdit11.Text() : "");
    ini.WriteString(s, kBlockWidth, block ? REdit16.Text() : "");
    if (!block) ini.WriteBool(s, kBlockCoping, false);

    const bool rebar = CheckBox1.Checked();
    ini.WriteBool(s, kRebar, rebar);
    ini.WriteString(s, kBaseMainPitch, rebar ? REdit12.Text() : "");
    ini.WriteString(s, kStemVerticalPitch, rebar ? REdit13.Text() : "");
    ini.WriteString(s, kBaseDistributionPitch, rebar ? REdit14.Text() : "");
    ini.WriteString(s, kStemHorizontalPitch, rebar ? REdit15.Text() : "");
    ini.WriteInteger(s, kBaseMainBar, rebar ? RG_BL.ItemIndex() : 0);
    ini.WriteInteger(s, kStemVerticalBar, rebar ? RG_TL.ItemIndex() : 0);
    ini.WriteInteger(s, kBaseDistributionBar, rebar ? RG_HL.ItemIndex() : 0);
    ini.WriteInteger(s, kStemHorizontalBar, rebar ? RG_YL.ItemIndex() : 0);
    ini.WriteBool(s, kBaseDouble, CheckBox5.Checked());
    ini.WriteBool(s, kStemDouble, CheckBox6.Checked());

    ini.WriteInteger(s, kExcavation, MarkedCode(Condition::Ne));
    ini.WriteInteger(s, kBackfill, MarkedCode(Condition::Ps));
    ini.WriteInteger(s, kProtrusion, MarkedCode(Condition::Ad));
    ini.WriteBool(s, kEmbedmentDifference, N4.Checked() && !N5.Checked());
    ini.WriteInteger(s, kEarthRetaining, MarkedCode(Condition::Sr));
    ini.WriteInteger(s, kSubstrate, MarkedCode(Condition::Sh));
    ini.WriteBool(s, kLevelUsed, A1.Checked());
    ini.WriteString(s, kLevelDifference, A1.Checked() ? REdit17.Text() : "");

    ini.WriteBool(s, kBase, B1.Checked());
    ini.WriteBool(s, kDitch, U2.Checked());
}

std::string TForm1::RecordText() const {
    RecordWriter text;
    WriteRecord(text, {});
    return text.Take();
}

bool TForm1::RecordUnchanged(const std::string& pick_up, const std::string& file) const {
    return stored_record_ && stored_record_->property_file == file &&
           vcl::SameIniName(stored_record_->pick_up, pick_up) &&
           stored_record_->record == RecordText();
}

void TForm1::RememberRecord(const std::string& pick_up, const std::string& file) {
    stored_record_ = StoredRecord{file, pick_up, RecordText()};
}

bool TForm1::ListOutPut(const std::string& pick_up, const std::string& file) {
    if (pick_up.empty()) return true;
    std::optional<vcl::IniFile> ini = LoadIni(file);
    if (!ini) return false;
    WriteRecord(*ini, pick_up);
    // The save also makes Label21 the layout code of the saved kind.
    Label21.SetCaption(LayoutCode(*this));
    // A pick-up that nobody changed since it was loaded or stored is in the file already,
    // whatever form the file has (a value the load leaves out, comments, LF line ends): when it
    // cannot be written back, the file stays as it is, nothing is lost and nothing is said.
    const bool unchanged = RecordUnchanged(pick_up, file);
    if (!SaveIni(*ini, !unchanged)) return unchanged;
    RememberRecord(pick_up, file);
    return true;
}

bool TForm1::ListInput(const std::string& pick_up, const std::string& file) {
    if (pick_up.empty()) return true;
    std::optional<vcl::IniFile> loaded = LoadIni(file);
    if (!loaded) return false;
    ListInputFrom(pick_up, *loaded);
    return true;
}

void TForm1::ListInputFrom(const std::string& pick_up, const vcl::IniFile& ini) {
    if (pick_up.empty()) return;
    const std::string s = pick_up;
    B1.SetChecked(ini.ReadBool(s, kBase, false));
    U2.SetChecked(ini.ReadBool(s, kDitch, false));
    if (B1.Checked() && U2.Checked()) {
        B1.SetChecked(false);
        U2.SetChecked(false);
    }
    // The layout clears some inputs, so it comes before the values.
    SwitchLayoutForLoad(*this);

    REdit1.SetText(ini.ReadString(s, kLength, ""));
    REdit2.SetText(ini.ReadString(s, kFinishHeightFront, ""));
    REdit3.SetText(ini.ReadString(s, kFinishHeightBack, ""));
    REdit4.SetText(ini.ReadString(s, kEmbedment, ""));
    REdit5.SetText(ini.ReadString(s, kLevelling, ""));
    REdit6.SetText(ini.ReadString(s, kCrushedStone, ""));
    REdit7.SetText(ini.ReadString(s, kBaseWidth, ""));
    REdit8.SetText(ini.ReadString(s, kWallWidth, ""));
    REdit9.SetText(ini.ReadString(s, kBaseThickness, ""));

    ComboBox2.SetText(ini.ReadString(s, kFinishFront, ""));
    ComboBox3.SetText(ini.ReadString(s, kFinishBack, ""));
    ComboBox4.SetText(ini.ReadString(s, kFinishTop, ""));
    YH_H.SetCaption(ComboBox2.Text());
    YH_U.SetCaption(ComboBox3.Text());
    YH_T.SetCaption(ComboBox4.Text());

    CheckBox2.SetChecked(ini.ReadBool(s, kWeepPipes, false));
    REdit10.SetText(CheckBox2.Checked() ? ini.ReadString(s, kWeepPitch, "3000") : "0");

    const bool block = ini.ReadBool(s, kBlock, false);
    CheckBox3.SetChecked(block);
    CB_H.SetCaption(block ? ini.ReadString(s, kBlockFront, "") : "");
    CB_U.SetCaption(block ? ini.ReadString(s, kBlockBack, "") : "");
    CB_T.SetCaption(block ? ini.ReadString(s, kBlockTop, "") : "");
    REdit11.SetText(block ? ini.ReadString(s, kBlockHeight, "") : "0");
    REdit16.SetText(block ? ini.ReadString(s, kBlockWidth, "") : "0");

    const bool rebar = ini.ReadBool(s, kRebar, false);
    CheckBox1.SetChecked(rebar);
    if (!rebar) {
        for (TREdit* e : {&REdit12, &REdit13, &REdit14, &REdit15}) e->SetText("");
        for (vcl::RadioGroup* rg : {&RG_BL, &RG_TL, &RG_HL, &RG_YL}) rg->SetItemIndex(-1);
        REdit18.SetText(ini.ReadString(s, kRate, ""));
        REdit18.SetVisible(true);
    } else {
        REdit12.SetText(ini.ReadString(s, kBaseMainPitch, ""));
        REdit13.SetText(ini.ReadString(s, kStemVerticalPitch, ""));
        REdit14.SetText(ini.ReadString(s, kBaseDistributionPitch, ""));
        REdit15.SetText(ini.ReadString(s, kStemHorizontalPitch, ""));
        RG_BL.SetItemIndex(ini.ReadInteger(s, kBaseMainBar, -1));
        RG_TL.SetItemIndex(ini.ReadInteger(s, kStemVerticalBar, -1));
        RG_HL.SetItemIndex(ini.ReadInteger(s, kBaseDistributionBar, -1));
        RG_YL.SetItemIndex(ini.ReadInteger(s, kStemHorizontalBar, -1));
        REdit18.SetText("");
        REdit18.SetVisible(false);
    }
    CheckBox5.SetChecked(ini.ReadBool(s, kBaseDouble, false));
    CheckBox6.SetChecked(ini.ReadBool(s, kStemDouble, false));

    SelectrNe(ini.ReadInteger(s, kExcavation, 0));
    SelectrPs(ini.ReadInteger(s, kBackfill, 0));
    SelectrAd(ini.ReadInteger(s, kProtrusion, 0));
    SelectrNn(ini.ReadBool(s, kEmbedmentDifference, false) ? 1 : 2);
    SelectrSr(ini.ReadInteger(s, kEarthRetaining, 0));
    SelectrSh(ini.ReadInteger(s, kSubstrate, 0));

    A1.SetChecked(ini.ReadBool(s, kLevelUsed, false));
    REdit17.SetVisible(A1.Checked());
    Label20.SetVisible(A1.Checked());
    REdit17.SetText(ini.ReadString(s, kLevelDifference, ""));

    RememberRecord(pick_up, ini.FileName());
    // Every load writes the file back; the pick-up is on screen whatever that gives. A write-back
    // that fails (a read-only or full file) leaves the file as it is and loses nothing, so it is
    // not reported.
    SaveIni(ini, false);
}
