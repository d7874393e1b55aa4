// Finish names and what they call for: a finish name holding a marker character needs exposed
// (fair-faced) formwork and a substrate on its face; "補" takes the substrate away again and "モ"
// both. Characters are matched whole.
#pragma once

#include <cstdint>
#include <string>

#include "main/main1_form.h"

namespace calc {

// Holds one of "T", "Ｔ", "タ", "ﾀ", "調", "塗", "補", "吹", "撥".
bool HasFinishMarker(const std::string& name);
bool HasRepairMark(const std::string& name);  // "補"
bool HasMortarMark(const std::string& name);  // "モ"

// What becomes of a face's exposed formwork when the substrate mark is モルタル or 特殊下地：打放無
// (neither 打放補修 nor 特殊下地：打放有). The wall's separate front face, and the base, drop it;
// the wall's merged faces, and the ditch, drop it for a name holding "補"; the wall's back face
// drops it for a name without "補".
enum class PlainSubstrate { DropExposed, DropIfRepair, KeepIfRepair };

struct FaceFinish {
    std::int64_t exposed = 0;  // 0.01 m2 of exposed formwork this face calls for
    std::string substrate;     // empty: no substrate line
};

// The exposed formwork and substrate of one face with finish `name`; `share` is the face's exposed
// formwork when its name calls for it.
FaceFinish FaceRules(const TForm1Design& form, const std::string& name, std::int64_t share,
                     PlainSubstrate plain);

// The top finish name: "コン鏝" when YH_T holds exactly "打放補修", else the text of ComboBox4.
std::string TopFinishName(const TForm1Design& form);

}  // namespace calc
