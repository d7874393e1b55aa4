// The menu bar of a form built from its menu tree: captions with "&" access keys, check marks and
// radio bullets, hidden items. The marks follow the model only: a click runs the item's handler,
// and the mark shown afterwards is the one the handler left.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <map>
#include <memory>

#include "platform/menu.h"

namespace vclqt {

class MenuBinding {
  public:
    // Fills `bar` with the items under `root` (the form's main menu).
    MenuBinding(vcl::MenuItem& root, QMenuBar* bar);
    MenuBinding(const MenuBinding&) = delete;
    MenuBinding& operator=(const MenuBinding&) = delete;

    QAction* ActionOf(const vcl::MenuItem& item) const;

  private:
    void Build(vcl::MenuItem& item, QWidget* container);
    void Sync(vcl::MenuItem& item);
    // The item and its radio siblings, whose marks the widget may have changed by itself.
    void SyncWithSiblings(vcl::MenuItem& item);
    QActionGroup* RadioGroupOf(vcl::MenuItem& parent, QObject* owner);

    QMenuBar* bar_;
    // The receiver of the actions' signals: the connections end with the binding.
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    std::map<const vcl::MenuItem*, QAction*> actions_;
    std::map<const vcl::MenuItem*, QActionGroup*> radio_groups_;
    int updating_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace vclqt
