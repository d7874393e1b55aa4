// An edit box: QLineEdit. Typing sets the model's text; character keys go through OnKeyPress.
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <functional>

#include "platform/qt/control_binding.h"
#include "platform/qt/ime_hints.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class EditWidget : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    // Returns true when the key has been dealt with.
    std::function<bool(QKeyEvent*)> on_key;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // When on_key returns true, QLineEdit never sees the key, so it neither inserts nor edits
        // anything.
        if (on_key && on_key(e)) return;
        QLineEdit::keyPressEvent(e);
    }
};

class EditBinding : public ControlBinding {
  public:
    EditBinding(vcl::Edit& edit, QWidget* parent)
        : ControlBinding(edit), edit_(edit), widget_(new EditWidget(parent)) {
        // Without TabStop, only a click gives the edit the focus.
        widget_->setFocusPolicy(edit.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        ApplyImeHints(*widget_, edit.Ime());
        // textEdited comes only from the user's edits, and the model's text is set from it.
        QObject::connect(widget_, &QLineEdit::textEdited, Context(), [this](const QString& text) {
            if (Updating()) return;
            edit_.UserSetText(TypedText(text));
            Sync();
        });
        widget_->on_key = [this](QKeyEvent* e) { return KeyPress(e); };
    }
    // The widget can outlive the binding, so the callback is cleared to keep later keys from
    // reaching a destroyed binding.
    ~EditBinding() override { widget_->on_key = nullptr; }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        const Qt::Alignment align =
            (edit_.RightAligned() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        if (widget_->alignment() != align) widget_->setAlignment(align);
        const QString text = ToQ(edit_.Text());
        if (widget_->text() != text) {
            // The cursor stays where it was, clamped to the new length: at 5 with model text
            // "abc", it moves to 3.
            const int cursor = widget_->cursorPosition();
            widget_->setText(text);
            widget_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        }
    }

  private:
    bool KeyPress(QKeyEvent* e) {
        // During a Sync, the key passes straight to QLineEdit.
        if (Updating()) return false;
        const int key = KeyChar(*e);
        if (key < 0) return false;
        // OnKeyPress returns the character to use in place of the key.
        const char result = edit_.UserKeyPress(static_cast<char>(key));
        // An unchanged character is left to QLineEdit, and its edit then reaches the model through
        // textEdited.
        if (result == static_cast<char>(key)) return false;  // the key goes on unchanged
        // A zero means the key is dropped: the text does not change and the model is not told.
        if (result == 0) return true;                        // swallowed
        // The handler put another character in its place.
        if (result == 8) {
            widget_->backspace();
        } else if (static_cast<unsigned char>(result) >= 0x20) {
            widget_->insert(QString(QLatin1Char(result)));
        }
        // The model gets the resulting text directly, and Sync then re-applies it.
        edit_.UserSetText(TypedText(widget_->text()));
        Sync();
        return true;
    }

    // The character a key gives to OnKeyPress, or -1 for keys that give none (and for characters
    // beyond ASCII, which go in unchanged).
    static int KeyChar(const QKeyEvent& e) {
        // Enter, Backspace and Escape give their ASCII codes 13, 8 and 27. Tab and Backtab give
        // none, so they move the focus as usual.
        switch (e.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return 13;
            case Qt::Key_Backspace:
                return 8;
            case Qt::Key_Escape:
                return 27;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return -1;
            default:
                break;
        }
        const QString text = e.text();
        // Keys whose text is not exactly one UTF-16 unit give -1; arrows and Delete have empty
        // text.
        if (text.size() != 1) return -1;
        const char16_t c = text.at(0).unicode();
        // Characters beyond ASCII and DEL give -1: 'あ' (0x3042) gives -1, while 'a' gives 97.
        if (c >= 0x80 || c == 0x7F) return -1;
        return static_cast<int>(c);
    }

    vcl::Edit& edit_;
    EditWidget* widget_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeEditBinding(vcl::Edit& edit, QWidget* parent) {
    return std::make_unique<EditBinding>(edit, parent);
}

}  // namespace vclqt
