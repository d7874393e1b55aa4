// A list box: QListWidget. Choosing a line, by keyboard or mouse, is the model's UserSelect; so is
// a click on the line already chosen, which changes no row in the widget. Taking the focus chooses
// nothing.
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

// The lines scroll sideways over the extent, as far as the extent is wider than the viewport,
// whatever the longest line is. The sideways scroll bar is shown when the extent is wider than
// the inside of the list's frame, a width that no scroll bar changes: it is chosen when the
// extent or the list's size changes, never by a range. A bar shown or hidden by the range would
// change the viewport, whose layout sets the range again: Qt's own range from the lines first,
// then the extent's, and the bar would come and go without end.
class ExtentList : public QListWidget {
  public:
    using QListWidget::QListWidget;

    int Extent() const { return extent_; }
    void SetExtent(int px) {
        extent_ = px;
        ChooseSidewaysBar();
        updateGeometries();
    }

    // Told of each mouse press on the lines before the list handles it.
    std::function<void()> on_press;

  protected:
    // The list's own resizing (the viewport's comes to resizeEvent).
    bool event(QEvent* e) override {
        const bool done = QListWidget::event(e);
        if (e->type() == QEvent::Resize) ChooseSidewaysBar();
        return done;
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (on_press) on_press();
        QListWidget::mousePressEvent(e);
    }
    void updateGeometries() override {
        QListWidget::updateGeometries();
        const int range = extent_ > 0 ? std::max(0, extent_ - viewport()->width()) : 0;
        horizontalScrollBar()->setRange(0, range);
        horizontalScrollBar()->setPageStep(viewport()->width());
    }

  private:
    void ChooseSidewaysBar() {
        const Qt::ScrollBarPolicy policy =
            extent_ > width() - 2 * frameWidth() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
    }

    int extent_ = 0;
};

class ListBinding : public ControlBinding {
  public:
    ListBinding(vcl::ListBox& list, QWidget* parent)
        : ControlBinding(list), list_(list), widget_(new ExtentList(parent)) {
        widget_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        widget_->SetExtent(0);
        widget_->setFocusPolicy(list.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        widget_->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(widget_, &QListWidget::currentRowChanged, Context(), [this](int row) {
            // A list taking the focus makes its first line current without choosing it.
            if (Updating() || (row >= 0 && !widget_->item(row)->isSelected())) return;
            row_changed_ = true;
            list_.UserSelect(row);
            Sync();
        });
        // A press that changed no row: the user clicked the chosen line again.
        widget_->on_press = [this] { row_changed_ = false; };
        QObject::connect(widget_, &QListWidget::pressed, Context(), [this](const QModelIndex& i) {
            if (Updating() || row_changed_ || !i.isValid()) return;
            list_.UserSelect(i.row());
            Sync();
        });
    }

    QWidget* Widget() const override { return widget_; }

  protected:
    void SyncOwn() override {
        const std::vector<std::string>& items = list_.Items();
        if (items != shown_items_) {
            widget_->clear();
            QStringList lines;
            for (const std::string& item : items) lines << ToQ(item);
            widget_->addItems(lines);
            shown_items_ = items;
        }
        if (widget_->currentRow() != list_.ItemIndex()) widget_->setCurrentRow(list_.ItemIndex());
        if (list_.HorizontalExtent() != widget_->Extent())
            widget_->SetExtent(list_.HorizontalExtent());
        if (list_.ItemIndex() < 0) widget_->clearSelection();
        SetPaletteColor(widget_, QPalette::Base, ToQColor(list_.BackColor()));
    }

  private:
    vcl::ListBox& list_;
    ExtentList* widget_;
    std::vector<std::string> shown_items_;
    bool row_changed_ = false;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeListBinding(vcl::ListBox& list, QWidget* parent) {
    return std::make_unique<ListBinding>(list, parent);
}

}  // namespace vclqt
