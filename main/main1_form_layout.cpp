#include <string>
#include <tuple>

#include "main/main1_form.h"
#include "platform/codec.h"

// Positions and sizes of the main window's controls, in pixels.
//
// The structure drawing stands in the middle; each dimension input stands at the dimension line
// of the drawing it names (the three structure pictures share those places), its caption beside
// it. The finishes and the options are on the right. The inputs of the two setting modes take the
// place of the drawing while it is hidden: the block drawing with its two sizes in the block mode,
// the bar groups with their pitches in the rebar mode.

namespace {

// The drawing: the pictures are 520 × 600 and are shown at half size.
constexpr int kDrawX = 160;
constexpr int kDrawY = 70;
constexpr int kDrawW = 260;
constexpr int kDrawH = 300;

constexpr int kEditW = 60;
constexpr int kEditH = 20;
constexpr int kLabelH = 16;

// The width of a caption in the form's 12-pixel fixed-pitch gothic: full-width characters are 12
// pixels, half-width ones (ASCII, half-width katakana) 6.
int TextWidth(const std::string& text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        i += vcl::NextUtf8Char(text, i, cp);
        const bool half = cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F);
        width += half ? 6 : 12;
    }
    return width;
}

// A y inside the drawing, from the fraction of the picture's height.
int DrawY(double fraction) { return kDrawY + static_cast<int>(fraction * kDrawH + 0.5); }
int DrawX(double fraction) { return kDrawX + static_cast<int>(fraction * kDrawW + 0.5); }

// An edit centred on a height of the drawing.
vcl::Rect EditAtY(int x, double fraction) {
    return {x, DrawY(fraction) - kEditH / 2, kEditW, kEditH};
}

// A caption that ends at `right`, on the line of an edit at `edit_top`.
vcl::Rect LabelEndingAt(const vcl::Label& label, int right, int edit_top) {
    const int w = TextWidth(label.Caption());
    return {right - w, edit_top + (kEditH - kLabelH) / 2, w, kLabelH};
}

// A caption that begins at `left`, on the line of an edit at `edit_top`.
vcl::Rect LabelAt(const vcl::Label& label, int left, int edit_top) {
    return {left, edit_top + (kEditH - kLabelH) / 2, TextWidth(label.Caption()), kLabelH};
}

}  // namespace

void TForm1Design::DeclareBounds() {
    SetClientSize(792, 436);

    // Top line: the pick-up, its length, adding and deleting.
    ComboBox1.SetBounds({48, 12, 220, kEditH});
    Label1.SetBounds(LabelEndingAt(Label1, 44, 12));
    Label2.SetBounds(LabelAt(Label2, 288, 12));
    REdit1.SetBounds({342, 12, 72, kEditH});
    Label11.SetBounds(LabelAt(Label11, 416, 12));
    Button4.SetBounds({604, 10, 84, 24});
    Button3.SetBounds({696, 10, 84, 24});

    // The structure drawing and its face markers.
    Image1.SetBounds({kDrawX, kDrawY, kDrawW, kDrawH});
    Image1.SetStretch(true);
    StaticText1.SetBounds({DrawX(0.155), DrawY(0.230), 28, 18});
    StaticText2.SetBounds({DrawX(0.575), DrawY(0.200), 28, 18});

    // Left of the drawing, at its left dimension lines.
    constexpr int kLeftEditX = kDrawX - 8 - kEditW;
    REdit2.SetBounds(EditAtY(kLeftEditX, (0.043 + 0.400) / 2));
    REdit4.SetBounds(EditAtY(kLeftEditX, (0.400 + 0.650) / 2));
    REdit5.SetBounds(EditAtY(kLeftEditX, (0.650 + 0.733) / 2));
    REdit6.SetBounds(EditAtY(kLeftEditX, (0.733 + 0.833) / 2));
    Label3.SetBounds(LabelEndingAt(Label3, kLeftEditX - 4, REdit2.Bounds().top));
    Label5.SetBounds(LabelEndingAt(Label5, kLeftEditX - 4, REdit4.Bounds().top));
    Label6.SetBounds(LabelEndingAt(Label6, kLeftEditX - 4, REdit5.Bounds().top));
    Label7.SetBounds(LabelEndingAt(Label7, kLeftEditX - 4, REdit6.Bounds().top));

    // Right of the drawing, at its right dimension lines.
    constexpr int kRightEditX = kDrawX + kDrawW + 8;
    REdit3.SetBounds(EditAtY(kRightEditX, (0.043 + 0.133) / 2));
    REdit9.SetBounds(EditAtY(kRightEditX, (0.547 + 0.650) / 2));
    Label4.SetBounds(LabelAt(Label4, kRightEditX + kEditW + 4, REdit3.Bounds().top));
    Label10.SetBounds(LabelAt(Label10, kRightEditX + kEditW + 4, REdit9.Bounds().top));

    // Above the drawing the stem width, below it the base width.
    REdit8.SetBounds(
        {DrawX((0.346 + 0.485) / 2) - kEditW / 2, kDrawY - kEditH - 4, kEditW, kEditH});
    Label9.SetBounds(LabelEndingAt(Label9, REdit8.Bounds().left - 4, REdit8.Bounds().top));
    REdit7.SetBounds(
        {DrawX((0.346 + 0.888) / 2) - kEditW / 2, kDrawY + kDrawH + 4, kEditW, kEditH});
    Label8.SetBounds(LabelEndingAt(Label8, REdit7.Bounds().left - 4, REdit7.Bounds().top));

    // Below the drawing: the ground-level difference (shown with its condition).
    REdit17.SetBounds(
        {12 + TextWidth(Label20.Caption()) + 6, kDrawY + kDrawH + 34, kEditW, kEditH});
    Label20.SetBounds(LabelAt(Label20, 12, REdit17.Bounds().top));

    // The block setting mode: the block drawing where the wall stands, its width above it, its
    // height beside its height line.
    constexpr int kBlockX = 196;
    constexpr int kBlockY = 72;
    constexpr int kBlockW = 122;  // 61 × 145 at double size
    constexpr int kBlockH = 290;
    Image2.SetBounds({kBlockX, kBlockY, kBlockW, kBlockH});
    Image2.SetStretch(true);
    REdit16.SetBounds({kBlockX + static_cast<int>((0.295 + 0.656) / 2 * kBlockW) - kEditW / 2,
                       kBlockY - kEditH - 4, kEditW, kEditH});
    REdit11.SetBounds({kBlockX + kBlockW + 6,
                       kBlockY + static_cast<int>((0.117 + 0.841) / 2 * kBlockH) - kEditH / 2,
                       kEditW, kEditH});

    // Right: the finishes, then the options.
    constexpr int kPanelX = 580;
    constexpr int kPanelW = 200;
    Label12.SetBounds({kPanelX, 48, kPanelW, kLabelH});
    ComboBox2.SetBounds({kPanelX, 66, kPanelW, kEditH});
    Label14.SetBounds({kPanelX, 96, kPanelW, kLabelH});
    ComboBox4.SetBounds({kPanelX, 114, kPanelW, kEditH});
    Label13.SetBounds({kPanelX, 144, kPanelW, kLabelH});
    ComboBox3.SetBounds({kPanelX, 162, kPanelW, kEditH});

    // The options: each check box with what goes with it. The rate field, used while the
    // reinforcement is not calculated, stands before the rebar settings button.
    constexpr int kOptionsY = 204;
    constexpr int kOptionPitch = 32;
    constexpr int kFieldX = kPanelX + 92;
    constexpr int kButtonX = kPanelX + 136;
    constexpr int kButtonW = kPanelX + kPanelW - kButtonX;
    CheckBox1.SetBounds({kPanelX, kOptionsY + 2, 88, 20});
    REdit18.SetBounds({kFieldX, kOptionsY + 2, 40, kEditH});
    Button2.SetBounds({kButtonX, kOptionsY, kButtonW, 24});
    CheckBox2.SetBounds({kPanelX, kOptionsY + kOptionPitch + 2, 88, 20});
    REdit10.SetBounds({kFieldX, kOptionsY + kOptionPitch + 2, kEditW, kEditH});
    CheckBox3.SetBounds({kPanelX, kOptionsY + 2 * kOptionPitch + 2, 88, 20});
    Button1.SetBounds({kButtonX, kOptionsY + 2 * kOptionPitch, kButtonW, 24});

    // The rebar setting mode: base bars on the left, stem bars on the right, each group with its
    // pitch below it, then the double-layer boxes.
    struct BarColumn {
        vcl::RadioGroup* first;
        vcl::Label* first_pitch_label;
        vcl::Edit* first_pitch;
        vcl::RadioGroup* second;
        vcl::Label* second_pitch_label;
        vcl::Edit* second_pitch;
        vcl::CheckBox* double_layer;
    };
    const BarColumn columns[] = {
        {&RG_BL, &Label16, &REdit12, &RG_HL, &Label18, &REdit14, &CheckBox5},
        {&RG_TL, &Label17, &REdit13, &RG_YL, &Label19, &REdit15, &CheckBox6},
    };
    int x = 40;
    for (const BarColumn& c : columns) {
        int y = 92;
        for (auto [group, label, edit] :
             {std::tuple{c.first, c.first_pitch_label, c.first_pitch},
              std::tuple{c.second, c.second_pitch_label, c.second_pitch}}) {
            group->SetColumns(3);
            group->SetBounds({x, y, 240, 44});
            edit->SetBounds({x + 8 + TextWidth(label->Caption()) + 6, y + 52, kEditW, kEditH});
            label->SetBounds(LabelAt(*label, x + 8, y + 52));
            y += 96;
        }
        c.double_layer->SetBounds({x + 4, y + 4, 140, 20});
        x += 272;
    }

    // Hidden state: never shown.
    for (vcl::Label* hidden : {&Label21, &YH_H, &YH_U, &YH_T, &CB_H, &CB_U, &CB_T, &Label15})
        hidden->SetBounds({0, 0, 0, 0});
}
