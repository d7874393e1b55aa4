// A list box: QListWidget. Choosing a line is the model's UserSelect.
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class ListBinding : public ControlBinding {
  public:
    ListBinding(vcl::ListBox& list, QWidget* parent)
        : ControlBinding(list), list_(list), widget_(new QListWidget(parent)) {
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
    }

  private:
    vcl::ListBox& list_;
    QListWidget* widget_;
    std::vector<std::string> shown_items_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeListBinding(vcl::ListBox& list, QWidget* parent) {
    return std::make_unique<ListBinding>(list, parent);
}

}  // namespace vclqt
