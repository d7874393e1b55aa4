/*
 * Works out the finish of one face from the marker characters in its name and the substrate marks
 * on the form. FaceRules applies its rules in a fixed order, and later rules override earlier
 * ones. A marker first grants the face its exposed share and a substrate, then "補" clears the
 * substrate and "モ" clears both.
 */
#include "calc/finish_rules.h"

#include "platform/codec.h"

namespace calc {

namespace {

constexpr const char* kRepair = "補";
constexpr const char* kMortar = "モ";
constexpr const char* kMarkers[] = {"T", "Ｔ", "タ", "ﾀ", "調", "塗", "補", "吹", "撥"};

}  // namespace

bool HasFinishMarker(const std::string& name) {
    for (const char* marker : kMarkers)
        if (vcl::ContainsChar(name, marker)) return true;
    return false;
}

bool HasRepairMark(const std::string& name) { return vcl::ContainsChar(name, kRepair); }

bool HasMortarMark(const std::string& name) { return vcl::ContainsChar(name, kMortar); }

FaceFinish FaceRules(const TForm1Design& form, const std::string& name, std::int64_t share,
                     PlainSubstrate plain) {
    FaceFinish face;
    const bool repair = HasRepairMark(name);
    if (HasFinishMarker(name)) {
        face.exposed = share;
        // N22 is tested before N110, so when both are checked the face takes "打放補修".
        if (form.N22.Checked()) {
            face.substrate = "打放補修";
        } else if (form.N110.Checked()) {
            face.substrate = "特殊打放補修";
        } else {
            const bool drop = plain == PlainSubstrate::DropExposed ||
                              (plain == PlainSubstrate::DropIfRepair && repair) ||
                              (plain == PlainSubstrate::KeepIfRepair && !repair);
            if (drop) face.exposed = 0;
            face.substrate = form.N23.Checked() ? "特殊打放補修" : "下地モルタル";
        }
    }
    // "補" is itself a marker, so a name holding it arrives here with its share already set; only
    // the substrate goes.
    if (repair) face.substrate.clear();
    if (HasMortarMark(name)) {
        face.exposed = 0;
        face.substrate.clear();
    }
    return face;
}

std::string TopFinishName(const TForm1Design& form) {
    return form.YH_T.Caption() == "打放補修" ? std::string("コン鏝") : form.ComboBox4.Text();
}

}  // namespace calc
