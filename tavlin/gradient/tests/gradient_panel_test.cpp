// SPDX-License-Identifier: GPL-3.0-or-later
// The group "Градиент" on fake platform services: the colour buttons through the
// shared colour dialog, the strip and its release pick, the count field as typed,
// "Разложить" and the owner-drawn list.
#include "gradient/gradient_panel.h"

#include "fake_services.h"
#include "find_control.h"
#include "test_rows.h"
#include "widgets/colour_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using tavlin::GradientPanel;
using tavlin::TColorDialog;

namespace {

using test_rows::operator<<;

using tavlin::Colour;
using tavlin::MakeColour;

constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kWhite = 0x00FFFFFF;

// The user opens the list and clicks item `row`.
void choose(QComboBox* box, int row)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

class GradientTest : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    platform::Services services = fakes.services();
    TColorDialog ColorDialog1{fakes.dialogs};
    QWidget form;
    GradientPanel* panel = nullptr;
    std::vector<Colour> picked;

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QWidget* Shape4 = nullptr;
    QWidget* Shape6 = nullptr;
    QLabel* Image5 = nullptr;
    QWidget* Shape7 = nullptr;
    QLineEdit* SpinEdit = nullptr;
    QToolButton* SpinEditUp = nullptr;
    QToolButton* SpinEditDown = nullptr;
    QPushButton* Button3 = nullptr;
    QComboBox* ComboBox3 = nullptr;

    void SetUp() override
    {
        form.resize(410, 597);
        panel = new GradientPanel(&form, services, ColorDialog1);
        QObject::connect(panel, &GradientPanel::colourChosen, [this](Colour c) { picked.push_back(c); });
        find(Button1, "Button1");
        find(Button2, "Button2");
        find(Shape4, "Shape4");
        find(Shape6, "Shape6");
        find(Image5, "Image5");
        find(Shape7, "Shape7");
        find(SpinEdit, "SpinEdit");
        find(SpinEditUp, "SpinEditUp");
        find(SpinEditDown, "SpinEditDown");
        find(Button3, "Button3");
        find(ComboBox3, "ComboBox3");
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <class T>
    void find(T*& control, const char* name)
    {
        testsupport::findControl(*panel, control, name);
    }

    // As start-up leaves the panel: stored values, the list, the strip.
    void startWith(Colour left, Colour right, int step)
    {
        panel->setStored(left, right, step);
        panel->Button3Click();
        panel->RepaintStrip();
    }

    QImage strip() const { return Image5->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the panel shows, as the screen would: the strip with Shape7 over it.
    QImage shown() const { return panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The count field emptied and `keys` typed into it, as a user does: every key
    // press goes through the field's filter and every release runs its rules.
    void retype(const QString& keys)
    {
        SpinEdit->setFocus();
        SpinEdit->end(false);
        while (!SpinEdit->text().isEmpty())
            QTest::keyClick(SpinEdit, Qt::Key_Backspace);
        QTest::keyClicks(SpinEdit, keys);
    }
    // The count typed, then "Разложить". A count of two or three digits that starts
    // with 1 is typed as a user must: a lone "1" is held to 2 at its release, so the
    // rest goes first and the 1 in front of it.
    void decompose(const QString& count)
    {
        if (count.size() > 1 && count.front() == u'1') {
            retype(count.mid(1));
            QTest::keyClick(SpinEdit, Qt::Key_Home);
            QTest::keyClicks(SpinEdit, QStringLiteral("1"));
        } else {
            retype(count);
        }
        ASSERT_EQ(SpinEdit->text(), count);
        QTest::mouseClick(Button3, Qt::LeftButton);
    }
};

TEST_F(GradientTest, ControlsSitWhereTheGroupHasThem)
{
    EXPECT_EQ(panel->title(), QStringLiteral("Градиент"));
    EXPECT_EQ(panel->geometry(), QRect(210, 247, 198, 160));
    EXPECT_EQ(Button1->geometry(), QRect(6, 16, 90, 22));
    EXPECT_EQ(Button1->text(), QStringLiteral("Левый"));
    EXPECT_EQ(Button1->toolTip(), QStringLiteral("Левый цвет"));
    EXPECT_EQ(Button2->geometry(), QRect(102, 16, 90, 22));
    EXPECT_EQ(Button2->text(), QStringLiteral("Правый"));
    EXPECT_EQ(Button2->toolTip(), QStringLiteral("Правый цвет"));
    EXPECT_EQ(Shape4->geometry(), QRect(6, 40, 90, 20));
    EXPECT_EQ(Shape6->geometry(), QRect(102, 40, 90, 20));
    EXPECT_EQ(Image5->geometry(), QRect(6, 64, 186, 40));
    EXPECT_EQ(Shape7->geometry(), QRect(6, 64, 186, 40));
    EXPECT_EQ(Shape7->toolTip(), QStringLiteral("Горизонтальный градиент"));
    EXPECT_EQ(SpinEdit->geometry(), QRect(6, 108, 90, 22));
    EXPECT_EQ(SpinEdit->toolTip(), QStringLiteral("Количество цветов"));
    EXPECT_EQ(SpinEdit->maxLength(), 3);
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(Button3->geometry(), QRect(102, 108, 90, 22));
    EXPECT_EQ(Button3->text(), QStringLiteral("Разложить"));
    EXPECT_EQ(Button3->toolTip(), QStringLiteral("Разложить"));
    EXPECT_EQ(ComboBox3->geometry(), QRect(6, 134, 188, 22));
    EXPECT_EQ(ComboBox3->count(), 0);
    for (QWidget* w : {Shape4, Shape6, static_cast<QWidget*>(Image5), Shape7})
        EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor) << w->objectName().toStdString();
    // The step buttons lie inside the field, at its right.
    for (QToolButton* b : {SpinEditUp, SpinEditDown})
        EXPECT_TRUE(SpinEdit->rect().contains(b->geometry())) << b->objectName().toStdString();
    EXPECT_LT(SpinEditUp->geometry().top(), SpinEditDown->geometry().top());
    EXPECT_GT(SpinEditUp->geometry().left(), 60);
}

// ---- The strip -------------------------------------------------------------------

TEST_F(GradientTest, StripRunsFromTheLeftToTheRightColourUnderItsFrame)
{
    startWith(0, kWhite, 2);
    const QImage s = strip();
    ASSERT_EQ(s.size(), QSize(186, 40));
    for (auto [x, grey] : {std::pair{0, 0}, {37, 51}, {111, 152}, {185, 255}})
        for (int y : {0, 20, 39})
            EXPECT_EQ(s.pixel(x, y), qRgb(grey, grey, grey)) << x << "," << y;

    // On the screen Shape7 frames the strip in black; inside, the strip shows.
    const QImage seen = shown();
    EXPECT_EQ(seen.pixel(6, 64 + 20), qRgb(0, 0, 0));
    EXPECT_EQ(seen.pixel(6 + 185, 64 + 20), qRgb(0, 0, 0));
    EXPECT_EQ(seen.pixel(6 + 111, 64), qRgb(0, 0, 0));
    EXPECT_EQ(seen.pixel(6 + 111, 64 + 20), qRgb(152, 152, 152));
    EXPECT_EQ(seen.pixel(6 + 184, 64 + 38), qRgb(253, 253, 253));
    // The swatches: their colour inside a black frame.
    EXPECT_EQ(seen.pixel(6 + 45, 40 + 10), qRgb(0, 0, 0));
    EXPECT_EQ(seen.pixel(102 + 45, 40 + 10), qRgb(255, 255, 255));
    EXPECT_EQ(seen.pixel(102, 40 + 10), qRgb(0, 0, 0));
}

struct EndCase {
    const char* name;
    bool right;  // Button2 / N3 / Shape6 rather than Button1 / N2 / Shape4
};

class GradientEnd : public GradientTest, public ::testing::WithParamInterface<EndCase> {
protected:
    QPushButton* button() const { return GetParam().right ? Button2 : Button1; }
    QWidget* shape() const { return GetParam().right ? Shape6 : Shape4; }
    Colour colourOfEnd() const { return GetParam().right ? panel->rightColour() : panel->leftColour(); }
    int column() const { return GetParam().right ? 185 : 0; }
};

TEST_P(GradientEnd, ConfirmedDialogSetsTheEndAndRepaintsTheStripButNotTheList)
{
    startWith(0, kWhite, 5);
    const QStringList listed = items(ComboBox3);
    fakes.dialogs.colourAnswers.push_back(QColor(0x1E, 0x90, 0xFF));
    QTest::mouseClick(button(), Qt::LeftButton);

    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("colour"));
    EXPECT_EQ(fakes.dialogs.shown[0].initialColour, QColor(Qt::black)) << "the last confirmed colour, black at first";
    EXPECT_EQ(colourOfEnd(), 0x00FF901Eu);
    EXPECT_EQ(ColorDialog1.Color, 0x00FF901Eu);
    EXPECT_EQ(strip().pixel(column(), 20), qRgb(0x1E, 0x90, 0xFF));
    EXPECT_EQ(shown().pixel(shape()->x() + 45, shape()->y() + 10), qRgb(0x1E, 0x90, 0xFF));
    EXPECT_EQ(items(ComboBox3), listed) << "the list changes only by Разложить";
    EXPECT_TRUE(picked.empty());
}

TEST_P(GradientEnd, CancelledDialogChangesNothing)
{
    startWith(kRed, kBlue, 2);
    ColorDialog1.Color = 0x00123456;
    const QImage before = strip();
    QTest::mouseClick(button(), Qt::LeftButton);  // no answer queued: cancelled

    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].initialColour, QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(panel->leftColour(), kRed);
    EXPECT_EQ(panel->rightColour(), kBlue);
    EXPECT_EQ(ColorDialog1.Color, 0x00123456u);
    EXPECT_EQ(strip(), before);
}

TEST_P(GradientEnd, SwatchMenuItemTakesTheSwatchColourAndRepaintsTheStrip)
{
    startWith(0, kWhite, 2);
    if (GetParam().right)
        panel->N3Click(0x01336699);
    else
        panel->N2Click(0x01336699);
    EXPECT_EQ(colourOfEnd(), 0x01336699u) << "kept whole, painted by its low bytes";
    EXPECT_EQ(strip().pixel(column(), 20), qRgb(0x99, 0x66, 0x33));
    EXPECT_EQ(items(ComboBox3), (QStringList{"#000000", "#FFFFFF"}));
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// A release on a swatch hands its colour over, wherever the pointer is by then.
TEST_P(GradientEnd, ReleaseOnTheSwatchHandsItsColourOver)
{
    startWith(kRed, kBlue, 2);
    QTest::mousePress(shape(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(shape(), Qt::LeftButton, {}, QPoint(300, -200));
    EXPECT_EQ(picked, std::vector<Colour>{GetParam().right ? kBlue : kRed});
    EXPECT_EQ(fakes.screen.pixelReads, 0);
}

const EndCase kEnds[] = {{"Left", false}, {"Right", true}};

INSTANTIATE_TEST_SUITE_P(Ends, GradientEnd, ::testing::ValuesIn(kEnds), test_rows::rowName<EndCase>);

TEST_F(GradientTest, DialogOpensWithTheColourLastConfirmedByEitherButton)
{
    fakes.dialogs.colourAnswers = {QColor(255, 0, 0), std::nullopt};
    QTest::mouseClick(Button1, Qt::LeftButton);
    QTest::mouseClick(Button2, Qt::LeftButton);
    ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(fakes.dialogs.shown[1].initialColour, QColor(255, 0, 0));
    EXPECT_EQ(panel->leftColour(), kRed);
    EXPECT_EQ(panel->rightColour(), kWhite) << "a new shape's brush, until start-up sets it";
}

TEST_F(GradientTest, ReleaseOnTheStripTakesTheScreenPixelUnderThePointer)
{
    startWith(0, kWhite, 2);
    fakes.screen.fill(QRect(900, 700, 20, 20), 0x00123456);
    fakes.screen.fill(QRect(6 + 111, 64 + 20, 1, 1), 0x00989898);
    // Pressed on the strip, released far outside the window.
    QTest::mousePress(Shape7, Qt::LeftButton, {}, QPoint(111, 20));
    fakes.pointer.pos = QPoint(905, 705);
    QTest::mouseRelease(Shape7, Qt::LeftButton, {}, Shape7->mapFromGlobal(QPoint(905, 705)));
    // Pressed and released on the strip: its pixel as the screen shows it.
    QTest::mousePress(Shape7, Qt::LeftButton, {}, QPoint(111, 20));
    fakes.pointer.pos = QPoint(6 + 111, 64 + 20);
    QTest::mouseRelease(Shape7, Qt::LeftButton, {}, QPoint(111, 20));

    EXPECT_EQ(picked, (std::vector<Colour>{0x00123456, 0x00989898}));
    EXPECT_EQ(fakes.screen.pixelReads, 2);
    EXPECT_EQ(fakes.screen.grabs, 0);
}

TEST_F(GradientTest, PressAndMovesOnTheStripTakeNothing)
{
    QTest::mousePress(Shape7, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseMove(Shape7, QPoint(60, 25));
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(fakes.screen.pixelReads, 0);
}

// ---- The count field -------------------------------------------------------------

struct TypedCase {
    const char* name;
    const char* keys;  // typed into the emptied field; '.' stands for the decimal point
    const char* text;  // the field's text afterwards
    int messages = 0;  // conversion messages shown on the way (one per release over a non-integer)
    const char* quoted = "";  // the text each of them quotes; '.' stands for the decimal point
};

const TypedCase kTyped[] = {
    {"AboveRangeBecomes255", "300", "255"},
    {"Exactly255Stays", "255", "255"},
    {"ZeroBecomes2", "0", "2"},
    {"OneBecomes2", "1", "2"},
    {"InRangeStays", "37", "37"},
    // The "1" is held to 2 at its own release, before the "7" comes.
    {"ATeenStartsAsTwo", "17", "27"},
    {"MinusFiveBecomes2", "-5", "2", 1, "-"},
    {"LoneMinusStaysAndSaysSo", "-", "-", 1, "-"},
    {"LonePlusStaysAndSaysSo", "+", "+", 1, "+"},
    {"DecimalPointStaysAndSaysSo", "2.", "2.", 1, "2."},
    {"LettersAndSpacesAreDiscarded", "a 7x", "7"},
    {"AtMostThreeCharacters", "2345", "234"},
    {"ReturnIsDiscarded", "5\r", "5"},
};

class CountTyping : public GradientTest, public ::testing::WithParamInterface<TypedCase> {};

// Key releases hold the count to 2..255 as it is typed, and each release over a
// text that is not an integer shows the conversion message.
TEST_P(CountTyping, KeyReleasesClampAndReportATextThatIsNoInteger)
{
    QString keys = QString::fromLatin1(GetParam().keys);
    keys.replace(u'.', QLocale().decimalPoint().front());
    QString expected = QString::fromLatin1(GetParam().text);
    expected.replace(u'.', QLocale().decimalPoint().front());
    retype(keys);
    EXPECT_EQ(SpinEdit->text(), expected);
    QString quoted = QString::fromLatin1(GetParam().quoted);
    quoted.replace(u'.', QLocale().decimalPoint().front());
    const std::vector<QString> messages(std::size_t(GetParam().messages),
                                        QStringLiteral("'%1' is not a valid integer value").arg(quoted));
    EXPECT_EQ(fakes.dialogs.errors(), messages);
}

INSTANTIATE_TEST_SUITE_P(Keys, CountTyping, ::testing::ValuesIn(kTyped), test_rows::rowName<TypedCase>);

TEST_F(GradientTest, ArrowsAndShiftReleasedOverAHalfTypedCountSayItToo)
{
    retype(QStringLiteral("-"));
    QTest::keyClick(SpinEdit, Qt::Key_Shift);
    QTest::keyClick(SpinEdit, Qt::Key_Left);
    QTest::keyClick(SpinEdit, Qt::Key_Right);
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("-"));
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>(4, QStringLiteral("'-' is not a valid integer value")));
    QTest::keyClicks(SpinEdit, QStringLiteral("9"));
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("2")) << "-9 is held to 2 at its release";
}

// The message is closed from the keyboard: the press of Return or Escape goes to
// the message box, its release comes to the field, and must not bring the message
// back at once. The next key released in the field says it again.
TEST_F(GradientTest, TheKeyThatClosedTheMessageDoesNotRaiseItAgain)
{
    const QString message = QStringLiteral("'-' is not a valid integer value");
    retype(QStringLiteral("-"));
    ASSERT_EQ(fakes.dialogs.errors(), std::vector<QString>(1, message));
    QTest::keyRelease(SpinEdit, Qt::Key_Return);
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);

    QTest::keyClick(SpinEdit, Qt::Key_End);
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>(2, message));
    QTest::keyRelease(SpinEdit, Qt::Key_Escape);
    EXPECT_EQ(fakes.dialogs.errors().size(), 2u);

    // Then the next key released in the field counts again.
    QTest::keyClick(SpinEdit, Qt::Key_Shift);
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>(3, message));
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("-"));

    // So does a release in the field once it was left and entered again (a Tab
    // pressed in the control before it).
    Button3->setFocus(Qt::TabFocusReason);
    SpinEdit->setFocus(Qt::TabFocusReason);
    QTest::keyRelease(SpinEdit, Qt::Key_Tab);
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>(4, message));
}

TEST_F(GradientTest, TheCaretStaysWhereItIsWhileTheTextIsInRange)
{
    retype(QStringLiteral("128"));
    SpinEdit->setCursorPosition(1);
    QTest::keyClick(SpinEdit, Qt::Key_Shift);
    EXPECT_EQ(SpinEdit->cursorPosition(), 1);
}

struct ExitCase {
    const char* name;
    const char* keys;
    const char* text;
};

const ExitCase kExits[] = {
    {"EmptiedFieldShows2", "", "2"},
    {"NotAnIntegerStaysAndSaysNothingMore", "-", "-"},
    {"InRangeStays", "37", "37"},
};

class CountExit : public GradientTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CountExit, LeavingTheField)
{
    retype(QString::fromLatin1(GetParam().keys));
    fakes.dialogs.shown.clear();  // what the typing said is the key releases' business
    // Tab's release goes to the control that takes the focus, not to the field.
    QTest::keyPress(SpinEdit, Qt::Key_Tab);
    ASSERT_FALSE(SpinEdit->hasFocus());
    EXPECT_EQ(SpinEdit->text(), QString::fromLatin1(GetParam().text));
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Exits, CountExit, ::testing::ValuesIn(kExits), test_rows::rowName<ExitCase>);

TEST_F(GradientTest, AMenuOverTheFieldIsNoExit)
{
    retype(QString());
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(SpinEdit, &out);
    EXPECT_EQ(SpinEdit->text(), QString());
}

struct StepCase {
    const char* name;
    const char* keys;  // typed into the emptied field first
    int key;  // Qt::Key_Up / Key_Down, or 0 for the buttons
    bool up;
    int times;
    const char* text;
};

const StepCase kSteps[] = {
    {"UpKey", "2", Qt::Key_Up, true, 3, "5"},
    {"DownKey", "20", Qt::Key_Down, false, 2, "18"},
    {"UpKeyStopsAt255", "254", Qt::Key_Up, true, 3, "255"},
    {"DownKeyStopsAt2", "3", Qt::Key_Down, false, 4, "2"},
    {"UpButton", "7", 0, true, 1, "8"},
    {"DownButton", "7", 0, false, 2, "5"},
    {"UpButtonStopsAt255", "255", 0, true, 1, "255"},
    {"DownButtonStopsAt2", "2", 0, false, 1, "2"},
    {"UpButtonFromEmpty", "", 0, true, 1, "3"},
    {"DownButtonFromNotAnInteger", "-", 0, false, 1, "2"},
    {"UpKeyFromNotAnInteger", "+", Qt::Key_Up, true, 1, "3"},
};

class CountStep : public GradientTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CountStep, StepsWithinTwoTo255)
{
    const StepCase& c = GetParam();
    retype(QString::fromLatin1(c.keys));
    fakes.dialogs.shown.clear();  // what the typing said is the key releases' business
    for (int i = 0; i < c.times; ++i) {
        if (c.key)
            QTest::keyClick(SpinEdit, Qt::Key(c.key));
        else
            QTest::mouseClick(c.up ? SpinEditUp : SpinEditDown, Qt::LeftButton);
    }
    EXPECT_EQ(SpinEdit->text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(SpinEdit->hasFocus());
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, CountStep, ::testing::ValuesIn(kSteps), test_rows::rowName<StepCase>);

TEST_F(GradientTest, AStepButtonPutsTheFocusInTheField)
{
    Button3->setFocus();
    QTest::mouseClick(SpinEditUp, Qt::LeftButton);
    EXPECT_TRUE(SpinEdit->hasFocus());
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("3"));
}

TEST_F(GradientTest, EnteringTheFieldByTheKeyboardSelectsNothing)
{
    panel->setStored(0, kWhite, 123);
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
        Button3->setFocus();
        SpinEdit->setFocus(reason);
        ASSERT_TRUE(SpinEdit->hasFocus());
        EXPECT_EQ(SpinEdit->selectedText(), QString()) << reason;
    }
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("123"));
}

TEST_F(GradientTest, StoredCountIsHeldToItsRange)
{
    for (auto [stored, text] : {std::pair{1, "2"}, {-40, "2"}, {300, "255"}, {77, "77"}}) {
        panel->setStored(0, kWhite, stored);
        EXPECT_EQ(SpinEdit->text(), QLatin1String(text)) << stored;
    }
    // The close saves the field's value as it is: the integer it holds, or 2.
    SpinEdit->setText(QStringLiteral("-"));
    EXPECT_EQ(panel->step(), 2);
    SpinEdit->setText(QStringLiteral("999"));
    EXPECT_EQ(panel->step(), 999);
}

// ---- "Разложить" and the list ----------------------------------------------------

struct DecomposeCase {
    const char* name;
    Colour left, right;
    const char* count;
    int items;
    std::vector<const char*> first;  // the first items
    const char* last;
};

const DecomposeCase kDecompositions[] = {
    {"BlackToWhiteN2", 0, kWhite, "2", 2, {"#000000", "#FFFFFF"}, "#FFFFFF"},
    {"BlackToWhiteN3EndsShortOfWhite", 0, kWhite, "3", 3, {"#000000", "#7F7F7F", "#FEFEFE"}, "#FEFEFE"},
    {"BlackToWhiteN5", 0, kWhite, "5", 5, {"#000000", "#3F3F3F", "#7E7E7E", "#BDBDBD", "#FCFCFC"}, "#FCFCFC"},
    {"BlackToWhiteN17Gives18", 0, kWhite, "17", 18, {"#000000", "#0F0F0F"}, "#FFFFFF"},
    {"RedToBlueN4", kRed, kBlue, "4", 4, {"#FF0000", "#AA0055", "#5500AA", "#0000FF"}, "#0000FF"},
    {"RedToBlueN3", kRed, kBlue, "3", 3, {"#FF0000", "#80007F", "#0100FE"}, "#0100FE"},
    {"EqualColours", 0x00336699, 0x00336699, "6", 6, {"#996633", "#996633", "#996633"}, "#996633"},
    {"N200Gives256", 0, kWhite, "200", 256, {"#000000", "#010101", "#020202"}, "#FFFFFF"},
};

class Decompose : public GradientTest, public ::testing::WithParamInterface<DecomposeCase> {};

TEST_P(Decompose, ListsTheColoursWithNoItemChosen)
{
    const DecomposeCase& c = GetParam();
    panel->setStored(c.left, c.right, 2);
    decompose(QLatin1String(c.count));
    ASSERT_EQ(ComboBox3->count(), c.items);
    for (std::size_t i = 0; i < c.first.size(); ++i)
        EXPECT_EQ(ComboBox3->itemText(int(i)), QLatin1String(c.first[i])) << i;
    EXPECT_EQ(ComboBox3->itemText(c.items - 1), QLatin1String(c.last));
    EXPECT_EQ(ComboBox3->currentIndex(), -1);
    const tavlin::Decomposition& d = panel->decomposition();
    EXPECT_EQ(d.count, c.items);
    for (int i = 0; i < c.items; ++i)
        EXPECT_EQ(QString::fromStdString(d.DecomposedTexts[std::size_t(i)]), ComboBox3->itemText(i)) << i;
    EXPECT_TRUE(fakes.dialogs.shown.empty());
    EXPECT_TRUE(picked.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, Decompose, ::testing::ValuesIn(kDecompositions), test_rows::rowName<DecomposeCase>);

TEST_F(GradientTest, ACountThatIsNotAnIntegerShowsTheMessageAndEmptiesTheList)
{
    startWith(0, kWhite, 5);
    ASSERT_EQ(ComboBox3->count(), 5);
    decompose(QStringLiteral("-"));
    // Once at the key's release, once more when "Разложить" reads the count.
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>(2, QStringLiteral("'-' is not a valid integer value")));
    EXPECT_EQ(ComboBox3->count(), 0);
    EXPECT_EQ(panel->decomposition().count, 0);
    EXPECT_EQ(panel->decomposition().DecomposedColors[0], 0u);
    EXPECT_TRUE(panel->decomposition().DecomposedTexts[0].empty());
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("-"));
    EXPECT_EQ(panel->leftColour(), 0u);
    EXPECT_EQ(panel->rightColour(), kWhite);
}

TEST_F(GradientTest, ChoosingAnItemHandsItsColourOver)
{
    startWith(0, kWhite, 2);
    decompose(QStringLiteral("5"));
    choose(ComboBox3, 2);
    EXPECT_EQ(ComboBox3->currentIndex(), 2);
    EXPECT_EQ(picked, std::vector<Colour>{0x007E7E7E});
    choose(ComboBox3, 4);
    EXPECT_EQ(picked, (std::vector<Colour>{0x007E7E7E, 0x00FCFCFC}));
}

TEST_F(GradientTest, ChoosingARedToBlueItemGivesItsColourValue)
{
    startWith(kRed, kBlue, 4);
    choose(ComboBox3, 1);
    EXPECT_EQ(picked, std::vector<Colour>{MakeColour(0xAA, 0x00, 0x55)});
    // Setting the index from the program hands nothing over.
    ComboBox3->setCurrentIndex(3);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(GradientTest, ItemsAreSixteenPixelsHighWithNumberSwatchAndCode)
{
    startWith(0, kWhite, 5);
    ComboBox3->showPopup();  // the list takes the owner's drawing as it first opens
    QAbstractItemView* view = ComboBox3->view();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect(0, 0, 188, 40);
    const QModelIndex index = view->model()->index(2, 0);
    EXPECT_EQ(ComboBox3->itemDelegate()->sizeHint(option, index).height(), 16);

    // Item 3 (#7E7E7E) drawn into a white row 16 pixels high at y 16.
    QImage row(188, 40, QImage::Format_RGB32);
    row.fill(Qt::green);
    option.rect = QRect(0, 16, 188, 16);
    QPalette pal = option.palette;
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    option.palette = pal;
    option.state &= ~QStyle::State_Selected;
    {
        QPainter p(&row);
        ComboBox3->itemDelegate()->paint(&p, option, index);
    }
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), grey = qRgb(0x7E, 0x7E, 0x7E);
    EXPECT_EQ(row.pixel(10, 15), qRgb(0, 255, 0)) << "nothing above the item";
    EXPECT_EQ(row.pixel(10, 32), qRgb(0, 255, 0)) << "nothing below the item";
    // The swatch from (36, 18) to (75, 30): a black frame round the colour.
    for (QPoint corner : {QPoint(36, 18), QPoint(75, 18), QPoint(36, 30), QPoint(75, 30)})
        EXPECT_EQ(row.pixel(corner), black) << corner.x() << "," << corner.y();
    EXPECT_EQ(row.pixel(37, 19), grey);
    EXPECT_EQ(row.pixel(55, 24), grey);
    EXPECT_EQ(row.pixel(74, 29), grey);
    EXPECT_EQ(row.pixel(76, 24), white);
    EXPECT_EQ(row.pixel(55, 31), white);
    EXPECT_EQ(row.pixel(35, 24), white);
    // The number left of the swatch, the code right of it, nothing between.
    auto inked = [&row, white](int x0, int x1) {
        for (int y = 16; y < 32; ++y)
            for (int x = x0; x < x1; ++x)
                if (row.pixel(x, y) != white && !(x >= 36 && x <= 75 && y >= 18 && y <= 30))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(2, 36)) << "the number 3";
    EXPECT_FALSE(inked(0, 2));
    EXPECT_FALSE(inked(76, 86));
    EXPECT_TRUE(inked(86, 188)) << "#7E7E7E";
}

TEST_F(GradientTest, ClosedListShowsTheChosenItemAsTheListDrawsIt)
{
    startWith(kRed, kBlue, 4);
    const auto swatchShown = [this](QRgb colour) {
        const QImage box = ComboBox3->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 36; x < 76; ++x)
                n += box.pixel(x, y) == colour;
        return n;
    };
    EXPECT_EQ(swatchShown(qRgb(0x55, 0x00, 0xAA)), 0) << "nothing chosen yet";
    choose(ComboBox3, 2);
    EXPECT_GT(swatchShown(qRgb(0x55, 0x00, 0xAA)), 300) << "the swatch of #5500AA, about 38 x 11";
}

}  // namespace
