// The widgets of the generic view against the model: user actions become the model's events, and
// the program's changes reach the widgets without raising events.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace qttest {
namespace {

using EditTest = ViewTest;

TEST_F(EditTest, TypingChangesTheModelText) {
    QLineEdit* edit = WidgetOf<QLineEdit>(form.Edit1);
    // Start empty so the typed text is the whole model text; SetText raises no change, so
    // edit_changes still starts at 0.
    form.Edit1.SetText("");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1250"));
    EXPECT_EQ(form.Edit1.Text(), "1250");
    EXPECT_EQ(form.edit_changes, 4);  // one change per typed character
}

TEST_F(EditTest, ProgramTextReachesTheWidgetWithoutEvents) {
    // Full-width digits pass from SetText to the widget unchanged and raise no change.
    form.Edit1.SetText("３０００");
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Edit1)->text(), QStringLiteral("３０００"));
    EXPECT_EQ(form.edit_changes, 0);
    // The two edits of the test form differ in alignment, and each widget shows its own edit's
    // alignment.
    EXPECT_TRUE(WidgetOf<QLineEdit>(form.Edit1)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(WidgetOf<QLineEdit>(form.Edit2)->alignment() & Qt::AlignLeft);
}

TEST_F(EditTest, CharacterKeysGoThroughOnKeyPress) {
    QLineEdit* edit = WidgetOf<QLineEdit>(form.Edit1);
    form.Edit1.SetText("");
    edit->setFocus();
    // 'x' is swallowed, 'a' becomes 'b', the others pass unchanged.
    QTest::keyClicks(edit, QStringLiteral("1x2a"));
    // keys_seen holds every key OnKeyPress saw, the swallowed x included, while the text holds
    // only what the handler let through.
    EXPECT_EQ(form.keys_seen, "1x2a");
    EXPECT_EQ(form.Edit1.Text(), "12b");
    // The widget shows the model's text, not the keys as typed.
    EXPECT_EQ(edit->text(), QStringLiteral("12b"));
}

TEST_F(EditTest, EnterIsKeyThirteenAndTheHandlerMovesTheFocus) {
    QLineEdit* edit = WidgetOf<QLineEdit>(form.Edit1);
    // SetActiveControl moves Qt's focus too, which the assert checks before the key is sent.
    form.SetActiveControl(&form.Edit1);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Return);
    // Return reaches OnKeyPress as character 13, '\r'.
    EXPECT_EQ(form.keys_seen, std::string(1, '\r'));
    // The handler makes Combo1 the active control, and Qt's focus follows it.
    EXPECT_EQ(form.ActiveControl(), &form.Combo1);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf<QComboBox>(form.Combo1));
}

TEST_F(EditTest, TypedTextIsKeptAsCodePage932CanStoreIt) {
    QLineEdit* edit = WidgetOf<QLineEdit>(form.Edit2);
    edit->setFocus();
    // U+00E9 has no code in CP932: it becomes "?" at once, in the model and on screen.
    TypeText(edit, QStringLiteral("壁\u00e9"));
    EXPECT_EQ(form.Edit2.Text(), "壁?");
    EXPECT_EQ(edit->text(), QStringLiteral("壁?"));
}

using ComboTest = ViewTest;

TEST_F(ComboTest, ChoosingAnEntryRunsOnChangeAfterTheDropDown) {
    QComboBox* combo = WidgetOf<QComboBox>(form.Combo1);
    // Asks Qt whether the combo's list is shown, so the form's counters can record what was open
    // when OnDropDown ran.
    form.popup_visible = [combo] { return combo->view()->isVisible(); };
    combo->setFocus();
    combo->showPopup();
    EXPECT_EQ(form.combo_dropdowns, 1);
    EXPECT_FALSE(form.popup_open_at_dropdown);  // OnDropDown runs before the list shows
    // Pump lets the popup lay out its items before visualRect is asked for.
    Pump();
    QAbstractItemView* list = combo->view();
    // Row 2 is the third entry; its centre is clicked as a user would.
    const QRect item = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    Pump();
    // The one change comes only after the dropdown counted above.
    EXPECT_EQ(form.combo_changes, 1);
    EXPECT_EQ(form.Combo1.ItemIndex(), 2);
    EXPECT_EQ(form.Combo1.Text(), "基礎");
    EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("基礎"));
}

TEST_F(ComboTest, TypingSelectsTheEntryOfThatName) {
    QComboBox* combo = WidgetOf<QComboBox>(form.Combo1);
    combo->lineEdit()->setFocus();
    TypeText(combo->lineEdit(), QStringLiteral("基礎"));
    EXPECT_EQ(form.Combo1.Text(), "基礎");
    EXPECT_EQ(form.Combo1.ItemIndex(), 2);
    EXPECT_EQ(form.combo_changes, 2);
    // Enter neither adds the text as an entry nor raises another change.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // Still the form's three entries: the typed name is not added.
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(form.combo_changes, 2);
}

TEST_F(ComboTest, ProgramChangesReachTheWidgetWithoutEvents) {
    QComboBox* combo = WidgetOf<QComboBox>(form.Combo1);
    // A fourth entry is added, so index 3 is the new one.
    form.Combo1.AddItem("Ｕ字溝");
    form.Combo1.SetItemIndex(3);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Ｕ字溝"));
    // With index -1 no entry is chosen, and the text set after it stands alone in the line edit.
    form.Combo1.SetItemIndex(-1);
    form.Combo1.SetText("名前なし");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("名前なし"));
    // SetItems replaces all entries rather than adding to them.
    form.Combo1.SetItems({"一", "二"});
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("二"));
    // Clearing the entries also empties the shown text.
    form.Combo1.ClearItems();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_TRUE(combo->lineEdit()->text().isEmpty());
    // None of these program changes ran OnChange or OnDropDown.
    EXPECT_EQ(form.combo_changes, 0);
    EXPECT_EQ(form.combo_dropdowns, 0);
}

using CheckTest = ViewTest;

TEST_F(CheckTest, AClickTogglesTheModelAndRunsOnClickOnce) {
    QCheckBox* box = WidgetOf<QCheckBox>(form.Check1);
    EXPECT_EQ(box->text(), QStringLiteral("確認"));
    // A click 6 pixels from the left edge, at half the box's height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_TRUE(form.Check1.Checked());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(form.check_clicks, 1);
}

TEST_F(CheckTest, TheMarkShownIsTheOneTheHandlerLeaves) {
    QCheckBox* box = WidgetOf<QCheckBox>(form.Check1);
    // A handler that refuses the change puts the mark back; the widget shows the model.
    form.Check1.OnClick = [this] {
        ++form.check_clicks;
        // SetChecked inside OnClick runs OnClick again, as a program-side check does (see below);
        // that nested call finds the box unchecked and goes no further.
        if (form.Check1.Checked()) form.Check1.SetChecked(false);
    };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_FALSE(form.Check1.Checked());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(form.check_clicks, 2);  // on, then off by the handler itself
}

TEST_F(CheckTest, ProgramSideCheckShowsWithoutAWidgetClick) {
    form.Check1.SetChecked(true);  // runs OnClick once, by the model's rule
    EXPECT_TRUE(WidgetOf<QCheckBox>(form.Check1)->isChecked());
    EXPECT_EQ(form.check_clicks, 1);
}

using RadioTest = ViewTest;

TEST_F(RadioTest, NoButtonIsCheckedWithoutASelection) {
    auto* group = WidgetOf<QGroupBox>(form.Radio1);
    EXPECT_EQ(group->title(), QStringLiteral("鉄筋"));
    const auto buttons = group->findChildren<QRadioButton*>();
    // Radio1 has three buttons.
    ASSERT_EQ(buttons.size(), 3);
    for (QRadioButton* b : buttons) EXPECT_FALSE(b->isChecked());

    // Clicking the third button sets ItemIndex to 2.
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(form.Radio1.ItemIndex(), 2);
    EXPECT_EQ(form.radio_clicks, 1);

    // Going back to -1 clears every mark.
    form.Radio1.SetItemIndex(-1);
    for (QRadioButton* b : buttons) EXPECT_FALSE(b->isChecked());
    form.Radio1.SetItemIndex(1);
    EXPECT_TRUE(buttons[1]->isChecked());
    // Program changes to the index ran no OnClick; the count is still the one from the click.
    EXPECT_EQ(form.radio_clicks, 1);
}

using OtherControlsTest = ViewTest;

TEST_F(OtherControlsTest, ButtonsLabelsAndListsFollowTheModel) {
    auto* button = WidgetOf<QPushButton>(form.Button1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.button_clicks, 1);
    form.Button1.SetCaption("設定完了");
    EXPECT_EQ(button->text(), QStringLiteral("設定完了"));
    form.Button1.SetEnabled(false);
    EXPECT_FALSE(button->isEnabled());

    auto* label = WidgetOf<QLabel>(form.Label1);
    form.Label1.SetCaption("Ｕ字側溝内仕上");
    EXPECT_EQ(label->text(), QStringLiteral("Ｕ字側溝内仕上"));
    EXPECT_GE(label->width(), label->sizeHint().width());  // a label is never clipped
    form.Label1.SetVisible(false);
    EXPECT_FALSE(label->isVisible());

    auto* marker = WidgetOf<QLabel>(form.Static1);
    // Static1 is drawn in white on dark blue (0, 0, 128), sunken and bold.
    EXPECT_EQ(marker->palette().color(QPalette::Window), QColor(0, 0, 0x80));
    EXPECT_EQ(marker->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(marker->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(marker->font().bold());

    auto* list = WidgetOf<QListWidget>(form.List1);
    form.List1.SetItems({"一行目", "二行目"});
    EXPECT_EQ(list->count(), 2);
    list->setCurrentRow(1);  // as the user's choice
    EXPECT_EQ(form.List1.ItemIndex(), 1);
    // Choosing the row from the Qt side counts as one click.
    EXPECT_EQ(form.list_clicks, 1);
    form.List1.Clear();
    EXPECT_EQ(list->count(), 0);
    // Clear raises no click.
    EXPECT_EQ(form.list_clicks, 1);
}

TEST_F(OtherControlsTest, AListIsChosenByClicksOnlyAndShowsTheModelsSelectionAndColour) {
    auto* list = WidgetOf<QListWidget>(form.List1);
    form.List1.SetItems({"一行目", "二行目", "三行目"});
    form.SetActiveControl(&form.List1);
    Pump();
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(form.List1.ItemIndex(), -1) << "taking the focus chooses no line";
    EXPECT_EQ(form.list_clicks, 0);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form.List1.ItemIndex(), 1);
    EXPECT_EQ(form.list_clicks, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form.list_clicks, 2) << "a click on the chosen line is a click";
    // Moving with the Down key also chooses the line and raises OnClick.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form.List1.ItemIndex(), 2);
    EXPECT_EQ(form.list_clicks, 3);
    form.List1.SetItemIndex(-1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The colour is given as 0xRRGGBB: 0xFFA500 becomes red FF, green A5 and blue 00 in the
    // palette's base.
    form.List1.SetBackColor(0xFFA500);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0xFF, 0xA5, 0x00));
}

// The sideways range follows the extent, narrower or wider than the list, whatever the lines;
// the list comes to rest each time.
TEST_F(OtherControlsTest, AListScrollsSidewaysOverItsExtentAndSettles) {
    auto* list = WidgetOf<QListWidget>(form.List1);
    // The inside width is the list's width less its frame on both sides; the extents tried lie
    // around it.
    const int inside = list->width() - 2 * list->frameWidth();
    const std::vector<std::string> shorter = {"一行目", "二行目"};
    const std::vector<std::string> forty(40, "短い行");
    const std::vector<std::string> wide(40, std::string(120, 'x'));
    std::vector<std::string> mixed;  // 0 to 199 characters
    for (int i = 0; i < 200; ++i) mixed.push_back(std::string(static_cast<std::size_t>(i), 'W'));
    // shorter comes first and last, so each extent ends by going back to short lines after the
    // wide ones.
    const std::vector<std::string>* sets[] = {&shorter, &forty, &wide, &mixed, &shorter};
    // Extent 0 comes first and last, so the range is checked shrinking back to nothing after 1000.
    for (const int extent : {0, inside / 2, inside - 10, inside, inside + 1, 2 * inside, 1000, 0}) {
        for (const std::vector<std::string>* lines : sets) {
            // The extent is set before the items each time, and the Clear below leaves the extent
            // as it was.
            form.List1.SetHorizontalExtent(extent);
            form.List1.SetItems(*lines);
            // Each of the 8 extents is checked with each of the 5 sets, then once more with an
            // empty list.
            EXPECT_TRUE(ListSettles(list, extent)) << lines->size() << " lines, extent " << extent;
        }
        form.List1.Clear();
        EXPECT_TRUE(ListSettles(list, extent)) << "no lines, extent " << extent;
    }
}

TEST_F(OtherControlsTest, ControlsStandAtTheirDesignRectangles) {
    form.Button1.SetBounds({30, 200, 90, 24});
    EXPECT_EQ(view.WidgetOf(form.Button1)->geometry(), QRect(30, 200, 90, 24));
    // Placing a control does not change the client area, which stays 400 by 300.
    EXPECT_EQ(view.ClientArea()->size(), QSize(400, 300));
}

// A picture of 6 by 8 pixels in one colour, as the platform would have loaded it.
std::shared_ptr<vcl::Picture> SolidPicture(Qt::GlobalColor color) {
    QImage image(6, 8, QImage::Format_RGB32);
    image.fill(color);
    auto picture = std::make_shared<vcl::Picture>();
    picture->width = 6;
    picture->height = 8;
    // native holds the QImage the Qt view draws; width and height give the same 6 by 8.
    picture->native = std::make_shared<QImage>(image);
    return picture;
}

TEST_F(OtherControlsTest, AnImageIsStretchedIntoItsBounds) {
    form.Image1.SetPicture(SolidPicture(Qt::red));
    auto* label = WidgetOf<QLabel>(form.Image1);
    // Image1's bounds are 60 by 80, so the 6 by 8 picture is stretched ten times each way.
    EXPECT_EQ(label->pixmap().size(), QSize(60, 80));
    // A null picture clears the pixmap.
    form.Image1.SetPicture(nullptr);
    EXPECT_TRUE(label->pixmap().isNull());
}

TEST_F(OtherControlsTest, AHiddenImageGetsItsPictureWhenShown) {
    form.Image1.SetVisible(false);
    // The picture is set while the label is hidden.
    form.Image1.SetPicture(SolidPicture(Qt::blue));
    auto* label = WidgetOf<QLabel>(form.Image1);
    EXPECT_TRUE(label->isHidden());
    form.Image1.SetVisible(true);
    EXPECT_FALSE(label->isHidden());
    ASSERT_FALSE(label->pixmap().isNull());
    EXPECT_EQ(label->pixmap().size(), QSize(60, 80));
    // Pixel (30, 40) lies in the middle of the 60 by 80 pixmap and has the picture's colour.
    EXPECT_EQ(label->pixmap().toImage().pixelColor(30, 40), QColor(Qt::blue));
}

}  // namespace
}  // namespace qttest
