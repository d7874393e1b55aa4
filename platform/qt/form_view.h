// The window of a form: a fixed-size QMainWindow with the form's menu bar and its controls at
// their design rectangles. The view keeps the widgets in step with the model through its change
// notifications and raises the user's actions as the model's events; it decides nothing itself.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

namespace vclqt {

class ControlBinding;
class MenuBinding;

class FormView : public QMainWindow {
  public:
    explicit FormView(vcl::Form& form, QWidget* parent = nullptr);
    ~FormView() override;

    vcl::Form& Form() const { return form_; }
    // The widget of a control (null for a control of another form).
    QWidget* WidgetOf(const vcl::Control& control) const;
    QWidget* WidgetOf(const std::string& control_name) const;
    QAction* ActionOf(const vcl::MenuItem& item) const;
    // The area that holds the controls (the form's client area).
    QWidget* ClientArea() const { return client_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab move the focus in the form's tab order, as the model finds it.
    bool focusNextPrevChild(bool next) override;

  private:
    void BuildControls();
    void BuildShortCuts();
    void SyncForm();
    void SyncFocus();
    void FocusChanged(QWidget* now);
    ControlBinding* BindingOfWidget(QWidget* w) const;

    vcl::Form& form_;
    QWidget* client_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::map<const vcl::Control*, ControlBinding*> by_control_;
    std::map<const QWidget*, ControlBinding*> by_widget_;
    std::unique_ptr<MenuBinding> menu_;
    const vcl::Control* focused_ = nullptr;  // the model's focus last applied to the widgets
    bool taking_focus_from_widgets_ = false;
    QMetaObject::Connection focus_connection_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace vclqt
