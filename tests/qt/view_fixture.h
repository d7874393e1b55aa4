// A shown window of the test form.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/form_view.h"
#include "test_support.h"

namespace qttest {

// Fixture whose each test starts with the test form shown on screen through a Qt view.
class ViewTest : public ::testing::Test {
  protected:
    // Waits until the window is exposed and then pumps, so each test starts on a window already on
    // screen.
    void SetUp() override {
        form.Show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        Pump();
    }

    // A failed cast fails the test naming the control, and returns null.
    template <class W>
    W* WidgetOf(const vcl::Control& c) {
        W* w = qobject_cast<W*>(view.WidgetOf(c));
        EXPECT_NE(w, nullptr) << c.Name();
        return w;
    }

    // Declared in this order so that each member is built on the one above it.
    vcl::Application app;
    TestForm form{app};
    vclqt::FormView view{form};
};

}  // namespace qttest
