// A list box: QListWidget. Choosing a line is the model's UserSelect. Lines scroll sideways over
// the model's horizontal extent only; without one, long lines are cut at the list's edge.
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class ExtentList : public QListWidget {
  public:
    using QListWidget::QListWidget;

    void SetExtent(int px) {
        extent_ = px;
        setHorizontalScrollBarPolicy(px > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        updateGeometries();
    }

  protected:
    // The sideways range is the extent, whatever the longest line is.
    void updateGeometries() override {
        QListWidget::updateGeometries();
        const int range = extent_ > 0 ? std::max(0, extent_ - viewport()->width()) : 0;
        horizontalScrollBar()->setRange(0, range);
        horizontalScrollBar()->setPageStep(viewport()->width());
    }

  private:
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
            if (Updating()) return;
            list_.UserSelect(row);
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
        if (list_.HorizontalExtent() != extent_) {
            extent_ = list_.HorizontalExtent();
            widget_->SetExtent(extent_);
        }
    }

  private:
    vcl::ListBox& list_;
    ExtentList* widget_;
    std::vector<std::string> shown_items_;
    int extent_ = 0;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeListBinding(vcl::ListBox& list, QWidget* parent) {
    return std::make_unique<ListBinding>(list, parent);
}

}  // namespace vclqt
