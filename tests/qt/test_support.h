// Shared pieces of the Qt view tests: a small form of every kind of control with handlers that
// count their calls, and a helper that acts on the next modal dialog as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "platform/form.h"

// Failed expectations show Qt's strings as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qttest {

class TestForm : public vcl::Form {
  public:
    explicit TestForm(vcl::Application& app);

    vcl::Edit Edit1{this, "Edit1", "start"};
    vcl::Edit Edit2{this, "Edit2", ""};
    vcl::ComboBox Combo1{this, "Combo1"};
    vcl::CheckBox Check1{this, "Check1", "確認"};
    vcl::RadioGroup Radio1{this, "Radio1", "鉄筋"};
    vcl::Button Button1{this, "Button1", "追加"};
    vcl::Label Label1{this, "Label1", "名前"};
    vcl::StaticText Static1{this, "Static1", "表面"};
    vcl::Image Image1{this, "Image1"};
    vcl::ListBox List1{this, "List1"};

    vcl::MenuItem Menu1{"Menu1", "条件(&J)", vcl::MenuKind::Menu};
    vcl::MenuItem Sub1{"Sub1", "根切要項(&B)", vcl::MenuKind::Submenu};
    vcl::MenuItem RadioA{"RadioA", "積算基準(&S)", vcl::MenuKind::Check};
    vcl::MenuItem RadioB{"RadioB", "余幅のみ(&Y)", vcl::MenuKind::Check};
    vcl::MenuItem Toggle{"Toggle", "画面表示(&D)", vcl::MenuKind::Check};
    vcl::MenuItem Passive{"Passive", "何もしない(&N)", vcl::MenuKind::Check};
    vcl::MenuItem Hidden{"Hidden", "隠し(&H)", vcl::MenuKind::Command};

    int edit_changes = 0;
    std::string keys_seen;  // every character OnKeyPress got
    int combo_changes = 0;
    int combo_dropdowns = 0;
    bool popup_open_at_dropdown = false;
    int check_clicks = 0;
    int radio_clicks = 0;
    int button_clicks = 0;
    int list_clicks = 0;
    int activations = 0;
    int closes = 0;
    int form_keys = 0;                    // the form's own key F2
    std::function<bool()> popup_visible;  // set by the test once the view exists
};

// Runs `act` on the next modal widget that opens (polling the event loop), once.
void WhenModal(std::function<void(QWidget*)> act);

// Types `text` into `w` as a user would: ASCII by key presses, other characters committed by
// the input method.
void TypeText(QWidget* w, const QString& text);

// Processes pending events for a moment.
void Pump(int ms = 20);

// Processes events until `window` and its widgets have had none for `quiet_ms` and ten rounds of
// the event loop: true when that happens within `limit_ms`, false when they are still busy then (a
// layout that never settles). The limit is far above what a busy machine needs: only a window that
// never comes to rest reaches it.
bool FallsIdle(QWidget* window, int limit_ms = 10000, int quiet_ms = 20);

// The list has come to rest (FallsIdle), and its sideways range is `extent` less the width
// of its viewport: the scroll bar is shown when the extent is wider than the inside of the list.
::testing::AssertionResult ListSettles(QListWidget* list, int extent);

}  // namespace qttest
