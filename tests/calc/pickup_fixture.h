// Fills the main window model with a pick-up for the calculation tests.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/main1_form.h"

namespace calc_test {

struct Pickup {
    // Control name -> text (edits and combo boxes) or caption (labels, including YH_T, CB_H...).
    std::map<std::string, std::string> texts = {};
    // Menu items to mark.
    std::vector<std::string> marks = {};
    // Check boxes to check.
    std::vector<std::string> checks = {};
    // Radio group name -> item index.
    std::map<std::string, int> radios = {};
    std::string caption = "Mirvak：現場A";
};

// Resets the pick-up controls and every condition and option mark, then applies `p`.
inline void FillPickup(TForm1Design& form, const Pickup& p) {
    for (vcl::Control* c : form.Controls()) {
        if (auto* e = dynamic_cast<vcl::Edit*>(c)) e->SetText("");
        if (auto* cb = dynamic_cast<vcl::ComboBox*>(c)) cb->SetText("");
        if (auto* rg = dynamic_cast<vcl::RadioGroup*>(c)) rg->SetItemIndex(-1);
        if (auto* ch = dynamic_cast<vcl::CheckBox*>(c)) ch->SetChecked(false);
    }
    for (vcl::Label* l : {&form.YH_H, &form.YH_U, &form.YH_T, &form.CB_H, &form.CB_U, &form.CB_T})
        l->SetCaption("");
    vcl::ForEachMenuItem(form.MainMenu(), [](vcl::MenuItem& m) {
        if (m.Kind() == vcl::MenuKind::Check) m.SetChecked(false);
    });
    form.SetCaption(p.caption);
    for (const auto& [name, text] : p.texts) {
        vcl::Control* c = form.FindControl(name);
        if (auto* e = dynamic_cast<vcl::Edit*>(c))
            e->SetText(text);
        else if (auto* cb = dynamic_cast<vcl::ComboBox*>(c))
            cb->SetText(text);
        else if (auto* l = dynamic_cast<vcl::Label*>(c))
            l->SetCaption(text);
        else
            throw std::invalid_argument("no text control " + name);
    }
    for (const std::string& name : p.marks) {
        vcl::MenuItem* m = form.FindMenuItem(name);
        if (!m) throw std::invalid_argument("no menu item " + name);
        m->SetChecked(true);
    }
    for (const std::string& name : p.checks) {
        auto* ch = dynamic_cast<vcl::CheckBox*>(form.FindControl(name));
        if (!ch) throw std::invalid_argument("no check box " + name);
        ch->SetChecked(true);
    }
    for (const auto& [name, index] : p.radios) {
        auto* rg = dynamic_cast<vcl::RadioGroup*>(form.FindControl(name));
        if (!rg) throw std::invalid_argument("no radio group " + name);
        rg->SetItemIndex(index);
    }
}

}  // namespace calc_test
