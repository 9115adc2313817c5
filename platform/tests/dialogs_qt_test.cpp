// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's dialogs behind IDialogs, answered the way a user answers them: each test
// waits for the modal box the call opens, checks what it shows and presses one of
// its buttons.
#include "dialogs_qt.h"
#include "test_rows.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using platform::MessageIcon;
using platform::QtDialogs;

namespace {

// Runs `answer` on the modal dialog the next call opens, once it is up.
void whenShown(std::function<void(QWidget*)> answer)
{
    // On the heap, since this function returns before the dialog opens. The timer then fires
    // inside the dialog's own event loop, while the tested call is still blocking.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // Copies `answer`, so it outlives the argument. What the tests capture by reference stays
    // valid because the modal call returns before their locals go.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before answering, so that the answer runs once even if it lets further
            // events through.
            poll->stop();
            // Deleted later, not at once: this lambda belongs to the timer's connection and is
            // still running.
            poll->deleteLater();
            answer(w);
        }
    });
    poll->start();
}

template <class T>
T* as(QWidget* w)
{
    // Gives null for a dialog of another class, and the failure message then names the class that
    // was expected.
    auto* t = qobject_cast<T*>(w);
    EXPECT_NE(t, nullptr) << "a " << T::staticMetaObject.className() << " is shown";
    return t;
}

class QtDialogsTest : public ::testing::Test {
protected:
    QtDialogs dialogs;
    QWidget owner;
    // error() is given no caption; its test expects this name as the box's title.
    void SetUp() override { QApplication::setApplicationDisplayName(QStringLiteral("Prog")); }
};

TEST_F(QtDialogsTest, ErrorShowsTheTextWithTheProgramsNameAndOneButton)
{
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Runs while error() is blocking, so it copies out what it sees for the checks after the call.
    // The click is what lets error() return.
    whenShown([&](QWidget* w) {
        auto* box = as<QMessageBox>(w);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.error(&owner, QStringLiteral("Unable to write to /x/y.ini"));
    EXPECT_EQ(caption, "Prog");
    EXPECT_EQ(text, "Unable to write to /x/y.ini");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}

TEST_F(QtDialogsTest, MessageTakesItsCaptionAndIcon)
{
    QString caption;
    // Starts as a value the test does not expect, so a box that never showed its icon cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown([&](QWidget* w) {
        auto* box = as<QMessageBox>(w);
        caption = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message(&owner, QStringLiteral("Note"), QStringLiteral("Done"), MessageIcon::Information);
    EXPECT_EQ(caption, "Note");
    EXPECT_EQ(icon, QMessageBox::Information);
}

struct YesNoCase {
    const char* name;
    QMessageBox::StandardButton press;  // NoButton: the box is closed
    bool answer;
};

void PrintTo(const YesNoCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes WithParamInterface and not TestWithParam, which would bring in a second ::testing::Test
// base beside the fixture's.
class QtDialogsYesNo : public QtDialogsTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(QtDialogsYesNo, AnswersAsPressed)
{
    const YesNoCase& c = GetParam();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown([&](QWidget* w) {
        auto* box = as<QMessageBox>(w);
        icon = box->icon();
        // No button stands for this value, so the box is rejected instead, as Escape would do; the
        // "closed" row expects that to count as no.
        if (c.press == QMessageBox::NoButton)
            box->reject();
        else
            box->button(c.press)->click();
    });
    EXPECT_EQ(dialogs.askYesNo(&owner, QStringLiteral("?"), QStringLiteral("Clear?"), MessageIcon::Question), c.answer);
    EXPECT_EQ(icon, QMessageBox::Question);
}

const YesNoCase kYesNo[] = {
    {"yes", QMessageBox::Yes, true},
    {"no", QMessageBox::No, false},
    {"closed", QMessageBox::NoButton, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, QtDialogsYesNo, ::testing::ValuesIn(kYesNo), test_rows::rowName<YesNoCase>);

TEST_F(QtDialogsTest, ColourDialogOpensWithTheGivenColourAndGivesTheChosenOneSolid)
{
    QColor opened;
    // Starts true, so the check below passes only if the lambda really ran and found the option
    // off.
    bool alphaOffered = true;
    whenShown([&](QWidget* w) {
        auto* dlg = as<QColorDialog>(w);
        opened = dlg->currentColor();
        alphaOffered = dlg->testOption(QColorDialog::ShowAlphaChannel);
        // The alpha of 10 must not come through: the colour expected back is 30, 144, 255 with
        // alpha 255.
        dlg->setCurrentColor(QColor(30, 144, 255, 10));
        dlg->accept();
    });
    const auto chosen = dialogs.chooseColour(&owner, QColor(1, 2, 3));
    EXPECT_EQ(opened, QColor(1, 2, 3));
    EXPECT_FALSE(alphaOffered);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QColor(30, 144, 255));
    EXPECT_EQ(chosen->alpha(), 255);
}

TEST_F(QtDialogsTest, CancelledColourDialogGivesNothing)
{
    // The box is rejected without touching its colour, and the result has to be empty, not the
    // initial colour.
    whenShown([](QWidget* w) { as<QColorDialog>(w)->reject(); });
    EXPECT_FALSE(dialogs.chooseColour(&owner, QColor(1, 2, 3)).has_value());
}

struct FontCase {
    const char* name;
    QColor initial;
    int pick;  // index to choose in the colour list, -1 to keep
    const char* shown;  // the entry shown when the dialog opens
    QColor chosen;
};

void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name;
}

class QtDialogsFont : public QtDialogsTest, public ::testing::WithParamInterface<FontCase> {};

// The font dialog offers a text colour from the sixteen classic ones; a colour that
// is not one of them is offered as "Custom" and kept unless another is chosen.
TEST_P(QtDialogsFont, OffersATextColour)
{
    // The lambda notes how the dialog opened before it changes anything, so one run checks both
    // the initial state and the result.
    const FontCase& c = GetParam();
    QString shown;
    int count = 0;
    QFont initialFont(QStringLiteral("DejaVu Sans"));
    initialFont.setPixelSize(15);
    QFont opened;
    whenShown([&](QWidget* w) {
        auto* colours = w->findChild<QComboBox*>();
        ASSERT_NE(colours, nullptr);
        // The font dialog is looked for as a child: the modal window is an outer one that holds it
        // together with the colour list.
        auto* fonts = w->findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        opened = fonts->currentFont();
        shown = colours->currentText();
        count = colours->count();
        // Chosen only after the shown text was read: "red_chosen" therefore expects "Black" on
        // opening and red in the result.
        if (c.pick >= 0)
            colours->setCurrentIndex(c.pick);
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const auto choice = dialogs.chooseFont(&owner, {initialFont, c.initial});
    EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    // The custom colour adds an entry of its own to the sixteen, making 17; the black and navy
    // rows start from listed colours and see 16.
    EXPECT_EQ(count, c.initial == QColor(0x12, 0x34, 0x56) ? 17 : 16);
    EXPECT_EQ(opened.family(), initialFont.family());
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->colour, c.chosen);
    EXPECT_EQ(choice->font.family(), initialFont.family());
}

// Between them the rows cover a listed colour kept, one other than black found on opening, index 9
// giving red, and an unlisted colour coming back unchanged.
const FontCase kFonts[] = {
    {"black_kept", QColor(0, 0, 0), -1, "Black", QColor(0, 0, 0)},
    {"navy_opens_on_navy", QColor(0, 0, 0x80), -1, "Navy", QColor(0, 0, 0x80)},
    {"red_chosen", QColor(0, 0, 0), 9, "Black", QColor(0xFF, 0, 0)},
    {"custom_kept", QColor(0x12, 0x34, 0x56), -1, "Custom", QColor(0x12, 0x34, 0x56)},
};

INSTANTIATE_TEST_SUITE_P(Cases, QtDialogsFont, ::testing::ValuesIn(kFonts), test_rows::rowName<FontCase>);

TEST_F(QtDialogsTest, CancelledFontDialogGivesNothing)
{
    // Presses the dialog's own Cancel button, so the test also needs that button to be there.
    whenShown([](QWidget* w) { w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); });
    EXPECT_FALSE(dialogs.chooseFont(&owner, {QFont(), Qt::black}).has_value());
}

TEST_F(QtDialogsTest, ShowModalRunsTheDialogWhereItIsAndGivesItsResult)
{
    QDialog box(&owner);
    box.setWindowTitle(QStringLiteral("About"));
    box.resize(200, 100);
    // An arbitrary place, compared with the position read while the box is up: a showModal() that
    // moved the dialog would fail.
    box.move(321, 123);
    QPoint at;
    bool modal = false;
    whenShown([&](QWidget* w) {
        at = w->pos();
        // Checks that the active modal window is this very box, not a wrapper around it, and that
        // it is modal while shown.
        modal = w == &box && box.isModal();
        box.accept();
    });
    EXPECT_EQ(dialogs.showModal(box), QDialog::Accepted);
    EXPECT_TRUE(modal);
    EXPECT_EQ(at, QPoint(321, 123));
    // Runs the same box a second time, so showModal() must neither delete it nor leave it
    // unusable, and the new result must replace the earlier Accepted.
    whenShown([&](QWidget*) { box.reject(); });
    EXPECT_EQ(dialogs.showModal(box), QDialog::Rejected);
}

}  // namespace
