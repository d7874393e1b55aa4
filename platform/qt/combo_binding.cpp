// An editable combo box: QComboBox with an edit part. Choosing an entry, typing and opening the
// list are the model's UserSelect, UserSetText and UserDropDown.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/control_binding.h"
#include "platform/qt/ime_hints.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class ComboWidget : public QComboBox {
  public:
    using QComboBox::QComboBox;
    // Runs before the list opens, so that the list shows what the handler left.
    std::function<void()> before_popup;

    void showPopup() override {
        if (before_popup) before_popup();
        QComboBox::showPopup();
    }

  protected:
    // The wheel changes the entry only while the box has the focus.
    void wheelEvent(QWheelEvent* e) override {
        if (!hasFocus()) {
            e->ignore();
            return;
        }
        QComboBox::wheelEvent(e);
    }
};

// Enter in the edit part neither adds an entry nor chooses one.
class SwallowEnter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class ComboBinding : public ControlBinding {
  public:
    ComboBinding(vcl::ComboBox& combo, QWidget* parent)
        : ControlBinding(combo), combo_(combo), widget_(new ComboWidget(parent)) {
        widget_->setEditable(true);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        widget_->setCompleter(nullptr);
        widget_->setFocusPolicy(combo.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        widget_->setMaxVisibleItems(12);
        QLineEdit* edit = widget_->lineEdit();
        ApplyImeHints(*widget_, combo.Ime());
        ApplyImeHints(*edit, combo.Ime());
        edit->installEventFilter(new SwallowEnter(widget_));
        QObject::connect(widget_, &QComboBox::activated, Context(), [this](int index) {
            if (Updating()) return;
            combo_.UserSelect(index);
            Sync();
        });
        QObject::connect(edit, &QLineEdit::textEdited, Context(), [this](const QString& text) {
            if (Updating()) return;
            combo_.UserSetText(TypedText(text));
            Sync();
        });
        widget_->before_popup = [this] {
            if (Updating()) return;
            combo_.UserDropDown();
            Sync();
        };
    }
    ~ComboBinding() override { widget_->before_popup = nullptr; }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        SyncItems();
        if (widget_->currentIndex() != combo_.ItemIndex())
            widget_->setCurrentIndex(combo_.ItemIndex());
        const QString text = ToQ(combo_.Text());
        QLineEdit* edit = widget_->lineEdit();
        if (edit->text() != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(text);
            edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        }
    }

  private:
    // Entries are compared with those last shown; entries added at the end are only appended.
    void SyncItems() {
        const std::vector<std::string>& items = combo_.Items();
        if (items == shown_items_) return;
        const bool appended = items.size() > shown_items_.size() &&
                              std::equal(shown_items_.begin(), shown_items_.end(), items.begin());
        if (!appended) {
            widget_->clear();
            shown_items_.clear();
        }
        QStringList added;
        for (std::size_t i = shown_items_.size(); i < items.size(); ++i) added << ToQ(items[i]);
        widget_->addItems(added);
        shown_items_ = items;
        // The widget selects an entry by itself when entries arrive; the model decides.
        widget_->setCurrentIndex(combo_.ItemIndex());
    }

    vcl::ComboBox& combo_;
    ComboWidget* widget_;
    std::vector<std::string> shown_items_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeComboBinding(vcl::ComboBox& combo, QWidget* parent) {
    return std::make_unique<ComboBinding>(combo, parent);
}

}  // namespace vclqt
