/*
 * A main window that shows one form of the model, with one binding per control inside a central
 * client widget. Notifications from the form call SyncForm, and those from each control call its
 * binding's Sync. Widget focus changes, Tab navigation, short-cut keys and closing the window go
 * back to the model as SetActiveControl, SelectNext, UserShortCut and Close. Every model callback
 * holds a weak copy of alive_; resetting alive_ in the destructor turns those callbacks into
 * no-ops. The constructor builds the menu, controls and short cuts before it subscribes and runs
 * the first SyncForm.
 */
#include "platform/qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "platform/qt/control_binding.h"
#include "platform/qt/menu_binding.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

FormView::FormView(vcl::Form& form, QWidget* parent)
    : QMainWindow(parent), form_(form), client_(new QWidget(this)) {
    setCentralWidget(client_);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(form_.Color()));
    client_->setPalette(palette);
    client_->setFont(ToQFont(form_.GetFont()));
    // The window's layout has a fixed size constraint, so the window takes its content's size; the
    // client's fixed size set in SyncForm therefore sizes the window around it, menu bar included.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // menuBar() is called only when the main menu has items, so a form without items gets no menu
    // bar, and ActionOf then returns null.
    if (!form_.MainMenu().Items().empty())
        menu_ = std::make_unique<MenuBinding>(form_.MainMenu(), menuBar());
    BuildControls();
    BuildShortCuts();

    std::weak_ptr<char> alive = alive_;
    form_.Subscribe([this, alive](vcl::Form&) {
        if (!alive.expired()) SyncForm();
    });
    // focusChanged is raised for the whole application; the destructor disconnects it.
    focus_connection_ = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget*, QWidget* now) { FocusChanged(now); });
    // The first SyncForm shows the window if the form is visible and puts the focus on its active
    // control.
    SyncForm();
}

// The widgets outlive this part of the window (QWidget deletes them later): nothing they do from
// now on reaches the model.
FormView::~FormView() {
    disconnect(focus_connection_);
    alive_.reset();
}

void FormView::BuildControls() {
    std::vector<vcl::Control*> controls = form_.Controls();
    for (vcl::Control* c : controls) {
        std::unique_ptr<ControlBinding> binding = MakeBinding(*c, client_);
        // A control for which MakeBinding returns null gets no widget and no entry in the maps.
        if (!binding) continue;
        ControlBinding* b = binding.get();
        by_control_[c] = b;
        by_widget_[b->Widget()] = b;
        bindings_.push_back(std::move(binding));
        std::weak_ptr<char> alive = alive_;
        c->Subscribe([b, alive](vcl::Control&) {
            if (!alive.expired()) b->Sync();
        });
        // The first Sync places the new widget and gives it the model's state.
        b->Sync();
    }
    // Qt's own focus chain in the form's tab order, for the first focus of the window.
    std::stable_sort(controls.begin(), controls.end(), [](vcl::Control* a, vcl::Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    QWidget* previous = nullptr;
    for (vcl::Control* c : controls) {
        if (c->TabOrder() < 0 || !c->TabStop()) continue;
        QWidget* w = by_control_[c]->FocusWidget();
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// The form's own keys reach it whichever of its widgets has the focus; the menu items' keys are
// their actions' short cuts.
void FormView::BuildShortCuts() {
    for (const std::string& key : form_.ShortCutKeys()) {
        // As a window short cut, the key works whichever widget of the window has the focus.
        auto* shortcut = new QShortcut(QKeySequence(ToQ(key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        std::weak_ptr<char> alive = alive_;
        connect(shortcut, &QShortcut::activated, this, [this, alive, key] {
            if (!alive.expired()) form_.UserShortCut(key);
        });
    }
}

QWidget* FormView::WidgetOf(const vcl::Control& control) const {
    auto it = by_control_.find(&control);
    return it == by_control_.end() ? nullptr : it->second->Widget();
}

QWidget* FormView::WidgetOf(const std::string& control_name) const {
    const vcl::Control* c = form_.FindControl(control_name);
    return c ? WidgetOf(*c) : nullptr;
}

QAction* FormView::ActionOf(const vcl::MenuItem& item) const {
    return menu_ ? menu_->ActionOf(item) : nullptr;
}

void FormView::SyncForm() {
    const QString caption = ToQ(form_.Caption());
    if (windowTitle() != caption) setWindowTitle(caption);
    const QSize client_size(form_.ClientWidth(), form_.ClientHeight());
    // setFixedSize runs only when the client's size differs from the form's.
    if (client_->minimumSize() != client_size || client_->maximumSize() != client_size)
        client_->setFixedSize(client_size);
    // The window is shown, raised and activated only when it changes from hidden to visible.
    if (form_.Visible() && !isVisible()) {
        show();
        raise();
        activateWindow();
    } else if (!form_.Visible() && isVisible()) {
        hide();
    }
    // The focus is handled after visibility, so a window that has just been shown can take it.
    SyncFocus();
}

void FormView::SyncFocus() {
    const vcl::Control* active = form_.ActiveControl();
    // focused_ holds the last active control seen, so repeated form notifications do not pull the
    // focus back to it.
    if (active == focused_) return;
    focused_ = active;
    // focused_ is still updated when the change came from the widgets; the focus is already on the
    // control then, so nothing is set.
    if (taking_focus_from_widgets_ || !active) return;
    auto it = by_control_.find(active);
    if (it == by_control_.end()) return;
    QWidget* w = it->second->FocusWidget();
    // A disabled or hidden widget is not given the focus.
    if (w->isEnabled() && !w->isHidden()) w->setFocus(Qt::OtherFocusReason);
}

ControlBinding* FormView::BindingOfWidget(QWidget* w) const {
    // Walking up the parents maps an inner widget, such as a combo box's line edit, to its
    // control. The walk stops at client_, so a widget outside the client area yields null.
    for (; w && w != client_; w = w->parentWidget()) {
        auto it = by_widget_.find(w);
        if (it != by_widget_.end()) return it->second;
    }
    return nullptr;
}

void FormView::FocusChanged(QWidget* now) {
    ControlBinding* b = BindingOfWidget(now);
    // Focus outside any control, or on the control that is already active, changes nothing.
    if (!b || &b->Control() == form_.ActiveControl()) return;
    // Any SyncFocus reached during SetActiveControl records the control without moving the focus,
    // which is already there.
    taking_focus_from_widgets_ = true;
    form_.SetActiveControl(&b->Control());
    taking_focus_from_widgets_ = false;
}

bool FormView::focusNextPrevChild(bool next) {
    vcl::Control* from = form_.ActiveControl();
    // The control holding Qt's focus takes the place of the model's active control as the starting
    // point.
    if (ControlBinding* b = BindingOfWidget(QApplication::focusWidget())) from = &b->Control();
    form_.SelectNext(from, next);
    // Returning true keeps Qt from moving the focus itself; the model picks the next control, and
    // the focus follows through SyncFocus.
    return true;
}

void FormView::closeEvent(QCloseEvent* event) {
    // The model closes the form and hides the window through its notification; a form that
    // refuses to close keeps its window.
    event->ignore();
    form_.Close();
}

}  // namespace vclqt
