// The binding of each kind of control.
#include "platform/qt/control_binding.h"

namespace vclqt {

// The factories are declared here without a header, so each signature must match its definition in
// the binding's own file exactly, or the program fails to link.
std::unique_ptr<ControlBinding> MakeEditBinding(vcl::Edit& edit, QWidget* parent);
std::unique_ptr<ControlBinding> MakeComboBinding(vcl::ComboBox& combo, QWidget* parent);
std::unique_ptr<ControlBinding> MakeCheckBinding(vcl::CheckBox& box, QWidget* parent);
std::unique_ptr<ControlBinding> MakeButtonBinding(vcl::Button& button, QWidget* parent);
std::unique_ptr<ControlBinding> MakeRadioBinding(vcl::RadioGroup& group, QWidget* parent);
std::unique_ptr<ControlBinding> MakeLabelBinding(vcl::Label& label, QWidget* parent);
std::unique_ptr<ControlBinding> MakeStaticTextBinding(vcl::StaticText& text, QWidget* parent);
std::unique_ptr<ControlBinding> MakeImageBinding(vcl::Image& image, QWidget* parent);
std::unique_ptr<ControlBinding> MakeListBinding(vcl::ListBox& list, QWidget* parent);

// Picks the factory by the control's kind; the static_cast is correct only while Kind() names the
// object's real class.
std::unique_ptr<ControlBinding> MakeBinding(vcl::Control& control, QWidget* parent) {
    switch (control.Kind()) {
        case vcl::ControlKind::Label:
            return MakeLabelBinding(static_cast<vcl::Label&>(control), parent);
        case vcl::ControlKind::StaticText:
            return MakeStaticTextBinding(static_cast<vcl::StaticText&>(control), parent);
        case vcl::ControlKind::Edit:
            return MakeEditBinding(static_cast<vcl::Edit&>(control), parent);
        case vcl::ControlKind::CheckBox:
            return MakeCheckBinding(static_cast<vcl::CheckBox&>(control), parent);
        case vcl::ControlKind::ComboBox:
            return MakeComboBinding(static_cast<vcl::ComboBox&>(control), parent);
        case vcl::ControlKind::RadioGroup:
            return MakeRadioBinding(static_cast<vcl::RadioGroup&>(control), parent);
        case vcl::ControlKind::Button:
            return MakeButtonBinding(static_cast<vcl::Button&>(control), parent);
        case vcl::ControlKind::Image:
            return MakeImageBinding(static_cast<vcl::Image&>(control), parent);
        case vcl::ControlKind::ListBox:
            return MakeListBinding(static_cast<vcl::ListBox&>(control), parent);
    }
    // Reached only for a kind outside the cases above; the caller then gets no binding and must
    // handle null.
    return nullptr;
}

}  // namespace vclqt
