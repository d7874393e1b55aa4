// A radio group: QGroupBox with its captioned frame and one QRadioButton per item, laid out in
// the group's columns. No button is checked while the model's index is -1.
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

// Binds a vcl::RadioGroup to a QGroupBox of radio buttons. The buttons and the QButtonGroup are
// children of the box, so Qt deletes them with it. Each button's id is its item index.
class RadioBinding : public ControlBinding {
  public:
    RadioBinding(vcl::RadioGroup& group, QWidget* parent)
        : ControlBinding(group),
          group_(group),
          widget_(new QGroupBox(parent)),
          buttons_(new QButtonGroup(widget_)) {
        // The frame takes no focus itself; the buttons do, as TabStop decides.
        widget_->setFocusPolicy(Qt::NoFocus);
        buttons_->setExclusive(true);
        // Updating() skips clicks caused while the widgets are being synced from the model. After
        // UserSelect, Sync makes the buttons show whatever index the model then holds.
        QObject::connect(buttons_, &QButtonGroup::idClicked, Context(), [this](int index) {
            if (Updating()) return;
            group_.UserSelect(index);
            Sync();
        });
    }

    QWidget* Widget() const override { return widget_; }

    // The checked button, else the first one.
    QWidget* FocusWidget() const override {
        if (QAbstractButton* b = buttons_->checkedButton()) return b;
        if (!buttons_->buttons().isEmpty()) return buttons_->buttons().first();
        return widget_;
    }

  protected:
    void SyncOwn() override {
        const QString caption = ToQ(group_.Caption());
        if (widget_->title() != caption) widget_->setTitle(caption);
        // Buttons are rebuilt only when the items differ from the copy last shown, so syncs that
        // change nothing keep the existing buttons and their focus.
        if (group_.Items() != shown_items_) RebuildButtons();
        PlaceButtons();
        SyncSelection();
    }

  private:
    void RebuildButtons() {
        // The loop walks the copy that buttons() returns, so removing buttons does not disturb it.
        for (QAbstractButton* b : buttons_->buttons()) {
            buttons_->removeButton(b);
            delete b;
        }
        shown_items_ = group_.Items();
        for (std::size_t i = 0; i < shown_items_.size(); ++i) {
            auto* b = new QRadioButton(ToQ(shown_items_[i]), widget_);
            // Without TabStop a button is reached by clicking only.
            b->setFocusPolicy(group_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
            buttons_->addButton(b, static_cast<int>(i));
            // A child added to a box that is already visible is not shown until it is shown
            // explicitly.
            b->show();
        }
    }

    // The items fill the frame below its caption evenly, column by column.
    void PlaceButtons() {
        const QList<QAbstractButton*> list = buttons_->buttons();
        const int count = static_cast<int>(list.size());
        if (count == 0) return;
        const vcl::Rect& r = group_.Bounds();
        const int columns = std::max(1, group_.Columns());
        // Items fill each column top to bottom. With 5 items in 2 columns there are 3 rows: items
        // 0–2 form the first column, 3–4 the second. With a height of 100 and a font 16 high: top
        // 18, inner 78, rows 26 high, buttons min(26, 22) = 22, offset 2 within their row.
        const int rows = (count + columns - 1) / columns;
        const QFontMetrics metrics(widget_->font());
        const int top = metrics.height() + 2;
        const int inner_height = std::max(1, r.height - top - 4);
        const int row_height = inner_height / rows;
        // Buttons start 8 pixels in and stand 2 pixels narrower than their column.
        const int column_width = std::max(1, (r.width - 10) / columns);
        const int button_height = std::min(row_height, metrics.height() + 6);
        for (int i = 0; i < count; ++i) {
            const int column = i / rows;
            const int row = i % rows;
            const QRect place(8 + column * column_width,
                              top + row * row_height + (row_height - button_height) / 2,
                              column_width - 2, button_height);
            QAbstractButton* b = buttons_->button(i);
            // Geometry is set only when it changes, which avoids needless moves on every sync.
            if (b && b->geometry() != place) b->setGeometry(place);
        }
    }

    void SyncSelection() {
        const int index = group_.ItemIndex();
        // An index with no button, whether -1 or past the last item, clears every button.
        QAbstractButton* wanted = index >= 0 ? buttons_->button(index) : nullptr;
        if (buttons_->checkedButton() == wanted) return;
        if (wanted) {
            wanted->setChecked(true);
            return;
        }
        // An exclusive group keeps one button checked; clearing needs it lifted for a moment.
        buttons_->setExclusive(false);
        for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
        buttons_->setExclusive(true);
    }

    vcl::RadioGroup& group_;
    QGroupBox* widget_;
    QButtonGroup* buttons_;
    std::vector<std::string> shown_items_;
};

}  // namespace

// The group's binding, building its box inside `parent`.
std::unique_ptr<ControlBinding> MakeRadioBinding(vcl::RadioGroup& group, QWidget* parent) {
    return std::make_unique<RadioBinding>(group, parent);
}

}  // namespace vclqt
