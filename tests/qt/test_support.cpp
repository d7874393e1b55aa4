/*
 * Helpers for the Qt tests: a form holding one control of each kind with every event counted, a
 * way to act on the next modal dialog from inside its blocking run, typing that reaches widgets
 * even for non-ASCII text, and waits that run the event loop for a set time or until a window
 * stops getting events. WhenModal must be armed before the call that opens the dialog, because
 * that call returns only once the dialog has closed. ListSettles builds on FallsIdle, so a list's
 * horizontal scroll range is checked only after its layout has stopped changing.
 */
#include "test_support.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

namespace qttest {

TestForm::TestForm(vcl::Application& app) : vcl::Form(app, "TestForm") {
    SetCaption("試験：フォーム");
    SetClientSize(400, 300);
    Edit1.SetBounds({10, 10, 100, 20});
    Edit1.SetRightAligned(true);
    Edit2.SetBounds({10, 40, 100, 20});
    Combo1.SetBounds({120, 10, 150, 20});
    Combo1.SetItems({"壁Ａ", "壁Ｂ", "基礎"});
    Check1.SetBounds({120, 40, 100, 20});
    Radio1.SetBounds({10, 70, 200, 60});
    Radio1.SetItems({"D10", "D10,13", "D13"});
    Radio1.SetColumns(3);
    Button1.SetBounds({220, 70, 75, 25});
    Label1.SetBounds({10, 140, 40, 16});
    Static1.SetBounds({60, 140, 40, 18});
    Static1.SetBackColor(0x000080);
    Static1.SetSunken(true);
    Static1.SetFont({"ＭＳ Ｐゴシック", 12, true, 0xFFFFFF});
    Image1.SetBounds({300, 140, 60, 80});
    Image1.SetStretch(true);
    List1.SetBounds({10, 170, 200, 100});

    // Tab order follows this list and not the controls' positions: Combo1 comes between Edit1 and
    // Edit2, and the labels, static and image take no tab stop here.
    int order = 0;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{&Edit1, &Combo1, &Edit2, &Check1,
                                                                &Radio1, &Button1, &List1})
        c->SetTabOrder(order++);

    Edit1.OnChange = [this] { ++edit_changes; };
    // Every key is recorded in keys_seen as it arrived, before it is changed. Setting the key to 0
    // swallows it, so Enter (13) moves the focus to the next control and is not passed on.
    Edit1.OnKeyPress = [this](char& key) {
        keys_seen += key;
        if (key == 'x') key = 0;    // swallowed
        if (key == 'a') key = 'b';  // replaced
        if (key == 13) {
            SelectNext(&Edit1, true);
            key = 0;
        }
    };
    Combo1.OnChange = [this] { ++combo_changes; };
    Combo1.OnDropDown = [this] {
        ++combo_dropdowns;
        // popup_visible is optional and is called only when set. It records whether the combo's
        // popup was already open at the moment OnDropDown ran.
        if (popup_visible) popup_open_at_dropdown = popup_visible();
    };
    Check1.OnClick = [this] { ++check_clicks; };
    Radio1.OnClick = [this] { ++radio_clicks; };
    Button1.OnClick = [this] { ++button_clicks; };
    List1.OnClick = [this] { ++list_clicks; };
    OnActivate = [this] { ++activations; };
    OnClose = [this] { ++closes; };
    AddShortCut("F2", [this] { ++form_keys; });

    MainMenu().Add(Menu1);
    Menu1.Add(Sub1);
    RadioA.SetRadioItem(true);
    RadioB.SetRadioItem(true);
    Sub1.Add(RadioA);
    Sub1.Add(RadioB);
    Menu1.Add(Toggle);
    Menu1.Add(Passive);
    Menu1.Add(Hidden);
    // The condition setters: mark one item and put its status into the parent's caption.
    RadioA.OnClick = [this] {
        RadioA.SetChecked(true);
        Sub1.SetCaption("根入要領：積算基準(&B)");
    };
    RadioB.OnClick = [this] {
        RadioB.SetChecked(true);
        Sub1.SetCaption("根入要領：余幅のみ(&B)");
    };
    // Toggle flips its own check mark. Passive has an empty handler, while Hidden gets no handler
    // at all.
    Toggle.OnClick = [this] { Toggle.SetChecked(!Toggle.Checked()); };
    Passive.OnClick = [] {};
}

void WhenModal(std::function<void(QWidget*)> act) {
    // The timer's parent is qApp, so it lives on after the caller's frame and keeps polling every
    // 10 ms while the caller is blocked in the dialog's run.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Ticks are ignored until a modal widget exists and is shown, so `act` never sees a dialog
        // that is still opening.
        if (!modal || !modal->isVisible()) return;
        // The timer is stopped and scheduled for deletion before `act` runs. `act` may click
        // through or open a nested loop, and the timer must not fire again in the meantime.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

void TypeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        // A QTest key click carries a single Latin-1 character, so every other character is sent
        // as an input-method commit, as a Japanese input method would deliver it.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(w, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(w, &commit);
        }
    }
}

// Each call handles events for at most 5 ms, so the loop ends within a few milliseconds after `ms`
// has elapsed.
void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

namespace {

// Counts the events that reach a widget or any widget inside it.
class EventCounter : public QObject {
  public:
    // The filter is installed on the whole application so that it sees events for child widgets
    // too, and it is removed when the counter is destroyed.
    explicit EventCounter(QWidget* root) : root_(root) { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* target, QEvent*) override {
        if (target->isWidgetType()) {
            auto* w = static_cast<QWidget*>(target);
            if (w == root_ || root_->isAncestorOf(w)) ++count_;
        }
        // Returning false lets every event go on to its target; the counter only watches.
        return false;
    }

  private:
    QWidget* root_;
    int count_ = 0;
};

}  // namespace

// Returns true once at least 10 rounds in a row saw no new event and quiet_ms have passed since
// the last one, and false if limit_ms runs out first.
bool FallsIdle(QWidget* window, int limit_ms, int quiet_ms) {
    EventCounter events(window);
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    int seen = events.Count();
    int quiet_rounds = 0;
    while (total.elapsed() < limit_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (events.Count() != seen) {
            seen = events.Count();
            quiet.restart();
            quiet_rounds = 0;
        } else if (++quiet_rounds >= 10 && quiet.elapsed() >= quiet_ms) {
            return true;
        }
    }
    return false;
}

::testing::AssertionResult ListSettles(QListWidget* list, int extent) {
    // The window must fall idle first, so the list's scroll range has settled before it is read.
    if (!FallsIdle(list->window())) return ::testing::AssertionFailure() << "still busy after 10 s";
    const QScrollBar* bar = list->horizontalScrollBar();
    const int viewport = list->viewport()->width();
    // Worked case: an extent of 500 over a viewport 180 wide gives a range of 0..320. An extent no
    // wider than the viewport gives 0, and an extent of 0 or less gives 0.
    const int range = extent > 0 ? std::max(0, extent - viewport) : 0;
    // The bar should show when the extent exceeds the list's inner width: with a width of 200 and
    // a frame of 1, that is any extent over 198.
    const bool shown = extent > list->width() - 2 * list->frameWidth();
    if (bar->minimum() != 0 || bar->maximum() != range || bar->isVisible() != shown)
        return ::testing::AssertionFailure()
               << "sideways range " << bar->minimum() << ".." << bar->maximum() << " (bar "
               << (bar->isVisible() ? "shown" : "hidden") << "), expected 0.." << range << " (bar "
               << (shown ? "shown" : "hidden") << ") for the extent " << extent
               << " over a viewport " << viewport << " wide";
    return ::testing::AssertionSuccess();
}

}  // namespace qttest
