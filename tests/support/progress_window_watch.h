// Counts the progress windows that appear on screen while it lives (Qt programs only).
#pragma once

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>

class ProgressWindowWatch : public QObject {
  public:
    ProgressWindowWatch() { qApp->installEventFilter(this); }
    ~ProgressWindowWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(object)) ++shown;
        return false;
    }
};
