// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include "colour_names.h"
#include "test_rows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace cindervale;
using cindervale::testing::FormFixture;
using cindervale::testing::MainControls;

namespace {

using test_rows::operator<<;

// Drives the main window through its own widgets and checks what a user would see or what would be
// saved. A test may prepare stored settings or the fake window frame, then calls start(), which
// must come before any use of ui; it then acts on one or more controls and reads the result back.
// views() folds the boxes, bars, colour name and swatch into one line, so a single comparison also
// catches a view that was left behind. Tables of cases feed the parameterised tests, while the
// fakes and the registry log show dialogs, window places and the order of reads and writes.
std::string s(const QString& q)
{
    return q.toStdString();
}

// The views a test reads back, as one line.
std::string views(const MainControls& ui)
{
    // The order is red|green|blue|code|dith|name|bar positions|swatch, and the expected strings in
    // the tables depend on it. The bars are read through barPosition() because their raw value
    // runs the other way: value 0 stands for 255. QColor::name() gives lower-case hex, hence
    // toUpper() to match the code box.
    return s(ui.txtR->text() + u'|' + ui.txtG->text() + u'|' + ui.txtB->text() + u'|' + ui.txtHtml->text() + u'|' +
             ui.dith->text() + u'|' + ui.cName->currentText() + u'|' + QString::number(nada::barPosition(ui.vsR)) +
             u',' + QString::number(nada::barPosition(ui.vsG)) + u',' + QString::number(nada::barPosition(ui.vsB)) +
             u'|' + ui.lblColo->palette().color(QPalette::Window).name().toUpper());
}

// The guard is down again: a code set now refreshes every view.
void expectRefreshesAgain(const MainControls& ui)
{
    // The code must differ from the one already in the box, since QLineEdit emits textChanged only
    // on a real change.
    ui.txtHtml->setText(QStringLiteral("#010203"));
    // Three different components, so that a mixed-up channel shows as well as a refresh that did
    // not run.
    EXPECT_EQ(ui.txtR->text() + u'|' + ui.txtG->text() + u'|' + ui.txtB->text(), QStringLiteral("1|2|3"));
}

// Adds nothing to the fixture; it gives the tests without a table a suite name of their own, as
// googletest wants one fixture class per suite.
class MainWindow : public FormFixture {};

TEST_F(MainWindow, StartsAsTheRefreshedBlackAtItsPlace)
{
    nada& w = start();
    EXPECT_EQ(views(ui), "0|0|0|#000000|yes|Black|0,0,0|#000000");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cindervale 2000 =)"));
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("&More >>"));
    EXPECT_FALSE(ui.AOT->isChecked());
    EXPECT_EQ(ui.cName->count(), 138);
    // "None" is what the box shows for a colour without a name, such as #003300. It is text in the
    // editable box and must not become an entry that can be picked.
    EXPECT_EQ(ui.cName->findText(QStringLiteral("None")), -1);
    EXPECT_EQ(ui.cmdEditColor->toolTip(), QStringLiteral("Copy HTML Code to ClipBoard"));
    // The client area below the menu: 5970, 4515, 6000 x 3150 twips.
    w.show();
    const QWidget* client = w.centralWidget();
    // At 15 twips to the pixel, 5970 / 15 = 398 and 4515 / 15 = 301; the size follows in the same
    // way, 6000 / 15 = 400 and 3150 / 15 = 210.
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(398, 301));
    EXPECT_EQ(client->size(), QSize(400, 210));
    EXPECT_EQ(ui.txtHtml->geometry(), QRect(180, 44, 97, 33));
    EXPECT_EQ(ui.vsG->geometry(), QRect(68, 68, 9, 117));
    EXPECT_EQ(ui.lblColo->geometry(), QRect(328, 64, 49, 49));
    EXPECT_EQ(ui.txtHtml->font().pixelSize(), 18);
    EXPECT_TRUE(ui.txtHtml->font().bold());
}

// Keys typed into a component box: only digits and Backspace reach it.
struct TypeCase {
    const char* name;
    int box;  // 0 txtR, 1 txtG, 2 txtB
    const char* keys;  // typed after selecting the box's text; '\b' is Backspace
    // The expected views() line after the last key, which also pins the two boxes that were not
    // typed into.
    const char* views;
};

// FormFixture is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Typing : public FormFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Typing, RefreshesEveryView)
{
    start();
    // Same order as TypeCase::box, which indexes this array directly and so must be 0, 1 or 2.
    QLineEdit* boxes[] = {ui.txtR, ui.txtG, ui.txtB};
    QLineEdit* box = boxes[GetParam().box];
    // The box starts as "0"; with that selected, the first key replaces it instead of joining it.
    box->selectAll();
    // One key at a time, so the window reacts to each intermediate text: "128\b" passes through 1,
    // 12 and 128 before it ends at 12.
    for (const char* k = GetParam().keys; *k; ++k) {
        if (*k == '\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, QString(QChar::fromLatin1(*k)));
    }
    EXPECT_EQ(views(ui), GetParam().views);
    expectRefreshesAgain(ui);
}

// The fifth field is "yes" when all three components are multiples of 51, so 51 gives yes and 12
// gives no. The last two rows differ by the bar: clearing "0" leaves the bar at 0, so nothing
// writes the box again, while "51\b\b" goes 51, 5, empty, and the bar's move from 5 to 0 puts "0"
// back.
const TypeCase kTypeCases[] = {
    {"red_300_clamped", 0, "300", "255|0|0|#FF0000|yes|Red|255,0,0|#FF0000"},
    {"green_51", 1, "51", "0|51|0|#003300|yes|None|0,51,0|#003300"},
    {"letters_sign_point_discarded", 2, "1a-.2 x", "0|0|12|#00000C|no|None|0,0,12|#00000C"},
    {"backspace_works", 0, "128\b", "12|0|0|#0C0000|no|None|12,0,0|#0C0000"},
    {"leading_zeros_rewritten", 0, "007", "7|0|0|#070000|no|None|7,0,0|#070000"},
    {"emptied_at_zero_stays_empty", 0, "\b", "|0|0|#000000|yes|Black|0,0,0|#000000"},
    {"emptied_after_value_shows_zero", 0, "51\b\b", "0|0|0|#000000|yes|Black|0,0,0|#000000"},
};

// The names that rowName returns must be unique within the suite and hold only letters, digits and
// underscores, or googletest rejects them.
INSTANTIATE_TEST_SUITE_P(Keys, Typing, ::testing::ValuesIn(kTypeCases), test_rows::rowName<TypeCase>);

TEST_F(MainWindow, ControlCharactersAreDiscarded)
{
    start();
    // A digit text on purpose: if Ctrl+V got through the key filter, the selected "0" would be
    // replaced and the box would read 99.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    ui.txtR->selectAll();
    QTest::keyClick(ui.txtR, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(ui.txtR, Qt::Key_Return);
    EXPECT_EQ(ui.txtR->text(), QStringLiteral("0"));
}

// The key filter must not trap the keyboard: Tab and Shift+Tab leave the box.
TEST_F(MainWindow, TabMovesTheFocusOutOfAComponentBox)
{
    nada& w = start();
    w.show();
    w.activateWindow();
    // A widget has the keyboard focus only in the active window, so the hasFocus() checks mean
    // nothing before this wait succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ui.txtG->setFocus();
    ASSERT_TRUE(ui.txtG->hasFocus());
    QTest::keyClick(ui.txtG, Qt::Key_Tab);
    EXPECT_FALSE(ui.txtG->hasFocus()) << "Tab";
    ui.txtG->setFocus();
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
    QTest::keyClick(ui.txtG, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(ui.txtG->hasFocus()) << "Shift+Tab";
    EXPECT_EQ(ui.txtG->text(), QStringLiteral("0"));
}

// Texts that only a paste can bring into a component box.
struct PasteCase {
    const char* name;
    const char* text;
    const char* views;
};

class Pasting : public FormFixture, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Pasting, ClampsOrReadsAsZero)
{
    start();
    // Blue at 51 and green at 0 are both multiples of 51, so the yes or no in the expected line
    // depends on red alone.
    ui.txtB->setText(QStringLiteral("51"));
    ui.txtR->selectAll();
    // insert() replaces the selection without any key event, so the text gets past the key filter
    // and reaches the number reading as it is.
    ui.txtR->insert(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(views(ui), GetParam().views);
}

// A leading number counts and the rest is dropped, so "204px" is 204 (CC). "1e3" is read as 1000
// and clamped to 255, and 12.5 goes to the even 12, not 13. A negative number is rewritten as 0,
// whereas "abc" stays in the box although the other views treat it as 0.
const PasteCase kPasteCases[] = {
    {"blank_negative", " -5", "0|0|51|#000033|yes|None|0,0,51|#000033"},
    {"exponent", "1e3", "255|0|51|#FF0033|yes|None|255,0,51|#FF0033"},
    {"fraction_half_even", "12.5", "12|0|51|#0C0033|no|None|12,0,51|#0C0033"},
    {"letters", "abc", "abc|0|51|#000033|yes|None|0,0,51|#000033"},
    {"number_then_letters", "204px", "204|0|51|#CC0033|yes|None|204,0,51|#CC0033"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Pasting, ::testing::ValuesIn(kPasteCases), test_rows::rowName<PasteCase>);

// Texts set into the code box, as a paste or a hand-over from another window.
struct CodeCase {
    const char* name;
    const char* text;
    const char* views;
};

class CodeBox : public FormFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeBox, ParsesAndRewritesCanonically)
{
    start();
    // Starts from a colour other than black, so the rows that end in black prove a refresh and not
    // just the state at start.
    ui.txtHtml->setText(QStringLiteral("#123456"));
    ui.txtHtml->setText(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(views(ui), GetParam().views);
}

// Digits are taken in pairs from the left and a missing pair is 0. "#FFF" is FF, F and nothing, so
// 255, 15, 0; "12345" is 12, 34, 5, so 18, 52, 5, rewritten as #123405. The CSS reading of the
// short form, with each digit doubled, does not apply. Pairs that are not hex count as 0.
const CodeCase kCodeCases[] = {
    {"short_form", "#FFF", "255|15|0|#FF0F00|no|None|255,15,0|#FF0F00"},
    {"no_hash", "abcdef", "171|205|239|#ABCDEF|no|None|171,205,239|#ABCDEF"},
    {"five_digits", "12345", "18|52|5|#123405|no|None|18,52,5|#123405"},
    {"empty", "", "0|0|0|#000000|yes|Black|0,0,0|#000000"},
    {"hash_alone", "#", "0|0|0|#000000|yes|Black|0,0,0|#000000"},
    {"not_hex", "#GG0000", "0|0|0|#000000|yes|Black|0,0,0|#000000"},
    {"web_safe", "#336699", "51|102|153|#336699|yes|None|51,102,153|#336699"},
    {"off_web_safe", "#336698", "51|102|152|#336698|no|None|51,102,152|#336698"},
    {"lightgrey", "#d3d3d3", "211|211|211|#D3D3D3|no|Lightgrey|211,211,211|#D3D3D3"},
    {"gray", "#808080", "128|128|128|#808080|no|Gray|128,128,128|#808080"},
    {"aqua", "#00FFFF", "0|255|255|#00FFFF|yes|Aqua/Cyan|0,255,255|#00FFFF"},
    {"white", "#FFFFFF", "255|255|255|#FFFFFF|yes|White|255,255,255|#FFFFFF"},
};

INSTANTIATE_TEST_SUITE_P(Texts, CodeBox, ::testing::ValuesIn(kCodeCases), test_rows::rowName<CodeCase>);

TEST_F(MainWindow, TypingACodeKeyByKeyOverwritesTheDigits)
{
    start();
    ui.txtHtml->selectAll();
    QTest::keyClicks(ui.txtHtml, QStringLiteral("#1e9"));
    // Typed digits take the places of the zeros one by one, so 1, E, 9 give #1E9000. The same text
    // set in one go would be read in pairs, as 1E and 9, and give #1E0900.
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#1E9000"));
    // The caret must stand behind the third digit, or the "0ff" typed next would land in the wrong
    // places.
    EXPECT_EQ(ui.txtHtml->cursorPosition(), 4);
    QTest::keyClicks(ui.txtHtml, QStringLiteral("0ff"));
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#1E90FF"));
    ui.txtHtml->selectAll();
    QTest::keyClicks(ui.txtHtml, QStringLiteral("#336699"));
    EXPECT_EQ(views(ui), "51|102|153|#336699|yes|None|51,102,153|#336699");
    // A typed character after the sixth digit is ignored and dropped.
    QTest::keyClicks(ui.txtHtml, QStringLiteral("a"));
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#336699"));
}

TEST_F(MainWindow, ScrollBarsWriteTheirBoxes)
{
    start();
    // The bar's minimum is at the top and stands for 255, so the "Sub" actions raise the component
    // and the "Add" actions lower it.
    ui.vsR->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(views(ui), "1|0|0|#010000|no|None|1,0,0|#010000");
    ui.vsG->triggerAction(QAbstractSlider::SliderPageStepSub);  // a click in the trough above the thumb
    ui.vsG->triggerAction(QAbstractSlider::SliderPageStepSub);
    // A page is 15, so two pages from 0 give 30, which is 1E in the code.
    EXPECT_EQ(views(ui), "1|30|0|#011E00|no|None|1,30,0|#011E00");
    ui.vsB->triggerAction(QAbstractSlider::SliderToMinimum);  // top
    EXPECT_EQ(views(ui), "1|30|255|#011EFF|no|None|1,30,255|#011EFF");
    ui.vsR->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ui.vsR->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // already at the bottom
    EXPECT_EQ(views(ui), "0|30|255|#001EFF|no|None|0,30,255|#001EFF");
    expectRefreshesAgain(ui);
}

TEST_F(MainWindow, GuardStopsNestedRefreshes)
{
    start();
    // Attached after start(), so the writes made while the window is set up are not counted.
    QSignalSpy codeChanges(ui.txtHtml, &QLineEdit::textChanged);
    // 300 makes the refresh write the red box again as 255. That write fires the box's own change
    // handler, which would start a second refresh if the guard were not up.
    ui.txtR->setText(QStringLiteral("300"));
    // One refresh: the code box is written once, to its final text.
    ASSERT_EQ(codeChanges.count(), 1);
    EXPECT_EQ(codeChanges.at(0).at(0).toString(), QStringLiteral("#FF0000"));

    // While a refresh runs (the guard up), the change handlers do nothing. The
    // refresh writes the code box at its step 4: writes made from there are
    // nested in it.
    QString code, dith, blue, red;
    // The handler below writes the code box itself and would call itself without end; the flag
    // stops that and later shows that the handler ran at all.
    bool nested = false;
    QObject::connect(ui.txtHtml, &QLineEdit::textChanged, ui.txtHtml, [&] {
        if (nested)
            return;
        nested = true;
        ui.txtG->setText(QStringLiteral("51"));
        ui.txtHtml->setText(QStringLiteral("#FFFFFF"));
        // Raw value 0 is the top of the bar, so blue becomes 255.
        ui.vsB->setValue(0);
        code = ui.txtHtml->text();
        dith = ui.dith->text();
        blue = ui.txtB->text();
        red = ui.txtR->text();
    });
    // 400 is clamped to 255 and red is still 255 from before, with blue at 0.
    ui.txtG->setText(QStringLiteral("400"));  // the code becomes #FFFF00
    ASSERT_TRUE(nested);
    // The code is still the nested write's own text: neither the green box nor the blue bar put a
    // newly computed code over it.
    EXPECT_EQ(code, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(dith, QStringLiteral("yes"));
    EXPECT_EQ(blue, QStringLiteral("255"));  // the bar writes its box before it looks
    EXPECT_EQ(red, QStringLiteral("255"));
}

TEST_F(MainWindow, PickingANameFromTheList)
{
    start();
    ui.txtHtml->setText(QStringLiteral("#7FFFD4"));  // Aquamarine, after Aqua/Cyan
    ASSERT_EQ(ui.cName->currentText(), QStringLiteral("Aquamarine"));
    // The arrow key steps from the combo box's current index, so this also checks that a refresh
    // moves the index and not just the shown text.
    QTest::keyClick(ui.cName, Qt::Key_Up);
    EXPECT_EQ(views(ui), "0|255|255|#00FFFF|yes|Aqua/Cyan|0,255,255|#00FFFF");

    ui.txtHtml->setText(QStringLiteral("#FFFF00"));
    QTest::keyClick(ui.cName, Qt::Key_Down);
    EXPECT_EQ(views(ui), "154|205|50|#9ACD32|no|YellowGreen|154,205,50|#9ACD32");
    expectRefreshesAgain(ui);
}

// The name box's list is made at its first opening, not at the start, and is
// then the list of an editable box: every name, a scroll bar as needed, and a
// name picked from it counts as a pick.
TEST_F(MainWindow, TheNameListIsMadeWhenFirstOpened)
{
    nada& w = start();
    w.show();
    ASSERT_TRUE(ui.cName->isEditable());
    // Looks for a child instead of calling view(), because QComboBox::view() would itself create
    // the list and spoil the check.
    EXPECT_EQ(ui.cName->findChild<QAbstractItemView*>(), nullptr);

    ui.cName->showPopup();
    QAbstractItemView* list = ui.cName->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->model()->rowCount(), 138);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(list->currentIndex().data().toString(), QStringLiteral("Black"));
    list->setCurrentIndex(list->model()->index(ui.cName->findText(QStringLiteral("YellowGreen")), 0));
    // Return in the open list takes the current row and closes the popup, as a user's choice
    // would.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(views(ui), "154|205|50|#9ACD32|no|YellowGreen|154,205,50|#9ACD32");
}

TEST_F(MainWindow, TypingANameChangesNothing)
{
    nada& w = start();
    w.show();
    // The last spelling equals an entry exactly, and even that must not count as a pick.
    for (const char* typed : {"yellowgreen", "Yellowgreen", "YellowGreen"}) {
        ui.cName->lineEdit()->selectAll();
        QTest::keyClicks(ui.cName->lineEdit(), QString::fromLatin1(typed));
        QTest::keyClick(ui.cName->lineEdit(), Qt::Key_Return);
        // Return and loss of focus are the two ways an edit is finished; neither may change the
        // colour.
        ui.txtR->setFocus();
        EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#000000")) << typed;
        EXPECT_EQ(ui.cName->currentText(), QString::fromLatin1(typed));
    }
    // By default an editable QComboBox adds typed text as a new item on Return, which would make
    // the count grow.
    EXPECT_EQ(ui.cName->count(), 138);
}

TEST_F(MainWindow, CopyPutsTheCodeOnTheClipboard)
{
    start();
    ui.txtHtml->setText(QStringLiteral("1e90ff"));
    // A known old text, so the check below cannot pass on something left in the clipboard earlier.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    ui.cmdEditColor->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#1E90FF"));
    // A different code for the menu action, so it cannot pass on what the button copied.
    ui.txtHtml->setText(QStringLiteral("#336699"));
    ui.cophtml->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#336699"));
}

// What the close box writes for "OnTop", "LastCode" and "ShowWindow", as one line.
QString closeAndReadSaved(nada& w, const cindervale::testing::LoggingRegistry& registry)
{
    w.close();
    const QString prefix = QStringLiteral("write ") + QString::fromLatin1(Registry::kKey) + u' ';
    // ASSERT_* needs a function that returns void, so this one only records the failure, and the
    // next line guards last() against an empty log.
    EXPECT_FALSE(registry.log.isEmpty());
    // The last entry is the one written by close(), after the reads made at start. The prefix is
    // cut off by its length and not compared.
    return registry.log.isEmpty() ? QString() : registry.log.last().mid(prefix.size());
}

TEST_F(MainWindow, AlwaysOnTopToggles)
{
    nada& w = start();
    ui.AOT->trigger();
    EXPECT_TRUE(ui.AOT->isChecked());
    EXPECT_TRUE(fakes.placement.stayOnTop(&w));
    ui.AOT->trigger();
    EXPECT_FALSE(ui.AOT->isChecked());
    EXPECT_FALSE(fakes.placement.stayOnTop(&w));
    // One entry for each toggle, so a start with nothing stored must add none.
    ASSERT_EQ(fakes.placement.calls.size(), 2u);
    EXPECT_FALSE(w.isVisible()) << "stay on top showed the window";
    EXPECT_EQ(closeAndReadSaved(w, *registry), QStringLiteral("OnTop=F|LastCode=#000000|ShowWindow=F"));

    // The second window starts with the option off, as just saved, so a single toggle turns it on.
    nada& again = start();
    ui.AOT->trigger();
    EXPECT_EQ(closeAndReadSaved(again, *registry), QStringLiteral("OnTop=T|LastCode=#000000|ShowWindow=F"));
}

TEST_F(MainWindow, AboutBoxNamesTheVersion)
{
    start();
    ui.mnuHelpAbout->trigger();
    // ASSERT, because the lines below index shown[0].
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("About Cindervale 2k =) v2.2.5"));
    EXPECT_EQ(fakes.dialogs.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(fakes.dialogs.shown[0].text, QStringLiteral("Cindervale 2000 =) was written by kvt."));
}

// What the stored settings do at start.
struct StartCase {
    const char* name;
    const char* onTop;  // nullptr: not stored
    const char* lastCode;
    const char* showWindow;
    bool topmost;
    // The code after it has been parsed and rewritten, which may differ from lastCode.
    const char* code;
    bool gridShown;
};

class StartUp : public FormFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, AppliesStoredSettings)
{
    const StartCase& c = GetParam();
    // Turns nullptr into a null QString, so "not stored" stays distinct from an empty text.
    auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    // Must come before start(), which reads the settings once while it sets up the window.
    storeSettings(text(c.onTop), text(c.lastCode), text(c.showWindow));
    nada& w = start();
    EXPECT_EQ(ui.AOT->isChecked(), c.topmost);
    EXPECT_EQ(fakes.placement.stayOnTop(&w), c.topmost);
    EXPECT_EQ(s(ui.txtHtml->text()), c.code);
    // grid() is null until the grid is first needed, so a missing grid counts as not shown.
    EXPECT_EQ(w.grid() != nullptr && w.grid()->isVisible(), c.gridShown);
    EXPECT_EQ(ui.Command1->text(), c.gridShown ? QStringLiteral("<< &Less") : QStringLiteral("&More >>"));
    // What the close box writes back: the option as it now stands.
    EXPECT_TRUE(closeAndReadSaved(w, *registry).startsWith(c.topmost ? u"OnTop=T|" : u"OnTop=F|"));
}

// Blanks around the value are ignored, so "  T " and " T" both count as set, but the letter must
// be a capital: "t" leaves the option off. The code goes through the same parsing as typed text,
// so "zzz" gives #000000 and "abcdef" becomes #ABCDEF.
const StartCase kStartCases[] = {
    {"nothing_stored", nullptr, nullptr, nullptr, false, "#000000", false},
    {"upper_t_with_blanks", "  T ", "#1E90FF", "F", true, "#1E90FF", false},
    {"lower_t_stays_normal", "t", "#1E90FF", "t", false, "#1E90FF", false},
    {"garbage_code_gives_black", "F", "zzz", "F", false, "#000000", false},
    {"raw_code_canonical", "F", "abcdef", "F", false, "#ABCDEF", false},
    {"grid_shown", "F", "#000000", " T", false, "#000000", true},
};

INSTANTIATE_TEST_SUITE_P(Settings, StartUp, ::testing::ValuesIn(kStartCases), test_rows::rowName<StartCase>);

TEST_F(MainWindow, NonStringOrCorruptSettingsGiveDefaults)
{
    QDir().mkpath(dir.filePath(QStringLiteral("kvt")));
    QFile f(regPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two values have types other than string, and the third has no closing quote. Each must fall
    // back to its default without a message box.
    f.write("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"OnTop\"=dword:00000054\n"
            "\"LastCode\"=hex:23,46,46\n\"ShowWindow\"=\"T");
    f.close();
    nada& w = start();
    EXPECT_FALSE(ui.AOT->isChecked());
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#000000"));
    EXPECT_EQ(w.grid(), nullptr);
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

TEST_F(MainWindow, StartUpReadsInOrderAndShowsTheGridFirst)
{
    // Stay on top is applied at the first step without showing the main window.
    storeSettings(QStringLiteral("T"), QStringLiteral("#336699"), QStringLiteral("T"));
    nada& w = start();
    EXPECT_TRUE(fakes.placement.stayOnTop(&w));
    const QString key = QStringLiteral("Software\\kvt\\Cindervale2k ");
    // The whole log is compared, so start must read each value once, in this order, and write
    // nothing.
    EXPECT_EQ(registry->log, QStringList({QStringLiteral("read ") + key + QStringLiteral("OnTop"),
                                          QStringLiteral("read ") + key + QStringLiteral("LastCode"),
                                          QStringLiteral("read ") + key + QStringLiteral("ShowWindow")}));
    ASSERT_NE(w.grid(), nullptr);
    EXPECT_TRUE(w.grid()->isVisible());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, CloseBoxWritesTheThreeValuesThenClosesTheGrid)
{
    nada& w = start();
    w.show();
    ui.AOT->trigger();
    ui.txtHtml->setText(QStringLiteral("#CC9966"));
    ui.Command1->click();
    ASSERT_TRUE(w.grid()->isVisible());
    // Drops the reads made at start, so the log holds just what close() does.
    registry->log.clear();
    w.close();
    // The three values in one write, so the file is replaced once.
    EXPECT_EQ(registry->log, QStringList({QStringLiteral("write Software\\kvt\\Cindervale2k "
                                                         "OnTop=T|LastCode=#CC9966|ShowWindow=T")}));
    // The button is already back although "ShowWindow=T" was written: the values are saved before
    // the grid is closed. The other order would store F and lose the grid at the next start.
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("&More >>"));
    // The closed grid is deleted by a deferred delete, which waits for an event loop that does not
    // run here. Sending those events by hand lets grid() become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.grid(), nullptr);
    EXPECT_EQ(regFile(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
                                    "\"OnTop\"=\"T\"\n\"LastCode\"=\"#CC9966\"\n\"ShowWindow\"=\"T\"\n"));
}

TEST_F(MainWindow, ExitWritesNothing)
{
    storeSettings(QStringLiteral("F"), QStringLiteral("#111111"), QStringLiteral("F"));
    const QByteArray before = regFile();
    start();
    ui.txtHtml->setText(QStringLiteral("#CC9966"));
    ui.AOT->trigger();
    registry->log.clear();
    ui.mnuFileExit->trigger();
    EXPECT_EQ(ended, 1);
    // Exit ends the program without the close box's write, so the new code and the toggled option
    // are dropped and the file keeps its old bytes.
    EXPECT_TRUE(registry->log.isEmpty());
    EXPECT_EQ(regFile(), before);
}

// The window manager of the fakes frames every window with a title bar of 20
// and borders of 1: places are those of the frames.
TEST_F(MainWindow, GridGoesRightWhenThereIsRoomElseLeft)
{
    fakes.placement.frame = QMargins(1, 20, 1, 1);
    nada& w = start();
    w.show();
    ui.Command1->click();
    Form1* g = w.grid();
    ASSERT_NE(g, nullptr);
    const QRect main = fakes.placement.frameRect(&w);
    // QRect::right() is the last column inside the frame, so right() + 1 is the first free one.
    EXPECT_EQ(fakes.placement.frameRect(g).topLeft(), QPoint(main.right() + 1, main.top()));
    EXPECT_EQ(g->size(), QSize(169, 232));
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("<< &Less"));
    ui.Command1->click();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("&More >>"));

    // Near the right edge of the 1280-pixel screen: its frame ends where the main
    // window's begins.
    fakes.placement.moveFrame(&w, QPoint(1000, 100));
    ui.Command1->click();
    EXPECT_EQ(fakes.placement.frameRect(g), QRect(1000 - 171, 100, 171, 253));
    EXPECT_TRUE(g->isVisible());

    // A grid made anew (after its close box) goes to the same place.
    g->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui.Command1->click();
    ASSERT_NE(w.grid(), nullptr);
    EXPECT_EQ(fakes.placement.frameRect(w.grid()), QRect(1000 - 171, 100, 171, 253));
}

TEST_F(MainWindow, GridShownAtStartStandsBesideTheMainWindowsFrame)
{
    fakes.placement.frame = QMargins(1, 20, 1, 1);
    storeSettings(QStringLiteral("T"), QStringLiteral("#000000"), QStringLiteral("T"));
    nada& w = start();
    // The main window is still hidden here, so the grid's place has to come from the frame it will
    // have, not from one on screen.
    ASSERT_FALSE(w.isVisible());
    ASSERT_NE(w.grid(), nullptr);
    const QRect main = fakes.placement.frameRect(&w);
    EXPECT_EQ(fakes.placement.frameRect(w.grid()).topLeft(), QPoint(main.right() + 1, main.top()));
    // The main window's own place stays the client area's, on top or not.
    EXPECT_EQ(w.geometry().topLeft() + QPoint(0, w.menuBar()->sizeHint().height()), QPoint(398, 301));
}

TEST_F(MainWindow, GridCloseBoxTurnsTheButtonBack)
{
    nada& w = start();
    w.show();
    ui.Command1->click();
    w.grid()->close();
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("&More >>"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.grid(), nullptr);
    ui.Command1->click();
    ASSERT_NE(w.grid(), nullptr);
    EXPECT_TRUE(w.grid()->isVisible());
    // The new grid starts with an empty label; nothing is carried over from the closed one.
    EXPECT_TRUE(cindervale::testing::lblHTML(*w.grid())->text().isEmpty());
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("<< &Less"));
}

// Codes typed key by key over the selected code, with or without "#": the
// caret follows each rewrite, so the digits land where they were typed.
struct TypedCodeCase {
    const char* name;
    const char* keys;
    const char* code;
    // Counted with the "#" as the first character, so the caret after one digit is 2 and after six
    // digits is 7.
    int caret;
};

class TypingACode : public FormFixture, public ::testing::WithParamInterface<TypedCodeCase> {};

TEST_P(TypingACode, OverTheSelectionKeepsEveryDigit)
{
    start();
    // An old code without zeros, so a digit left over from it would show: "f" must give #F00000,
    // not #F23456.
    ui.txtHtml->setText(QStringLiteral("#123456"));
    ui.txtHtml->selectAll();
    QTest::keyClicks(ui.txtHtml, QString::fromLatin1(GetParam().keys));
    EXPECT_EQ(s(ui.txtHtml->text()), GetParam().code);
    EXPECT_EQ(ui.txtHtml->cursorPosition(), GetParam().caret);
}

const TypedCodeCase kTypedCodeCases[] = {
    {"without_hash", "ff8800", "#FF8800", 7},         {"without_hash_mixed", "1e90ff", "#1E90FF", 7},
    {"without_hash_letters", "abcdef", "#ABCDEF", 7}, {"with_hash", "#ff8800", "#FF8800", 7},
    {"first_digit_alone", "f", "#F00000", 2},         {"three_digits", "1e9", "#1E9000", 4},
};

INSTANTIATE_TEST_SUITE_P(Keys, TypingACode, ::testing::ValuesIn(kTypedCodeCases), test_rows::rowName<TypedCodeCase>);

TEST_F(MainWindow, TypingIntoAClearedComponentBoxFollowsItsZero)
{
    start();
    // Must not be 0: the bar has to move for the box to be filled again after it is emptied.
    ui.txtR->setText(QStringLiteral("128"));
    ui.txtR->selectAll();
    QTest::keyClick(ui.txtR, Qt::Key_Backspace);
    // Emptied: the refresh moves the bar to 0 and the bar writes "0" back.
    ASSERT_EQ(ui.txtR->text(), QStringLiteral("0"));
    // The caret stands after the "0", so the next key makes "05", which is rewritten as "5"; the
    // key after that then makes 50, which is 32 in hex.
    EXPECT_EQ(ui.txtR->cursorPosition(), 1);
    QTest::keyClicks(ui.txtR, QStringLiteral("5"));
    EXPECT_EQ(ui.txtR->text(), QStringLiteral("5"));
    QTest::keyClicks(ui.txtR, QStringLiteral("0"));
    EXPECT_EQ(views(ui), "50|0|0|#320000|no|None|50,0,0|#320000");
}

TEST_F(MainWindow, ScrollBarsAreInTheTabOrderWithTheKeysOfAScrollBar)
{
    nada& w = start();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ui.txtR->setFocus();
    const QWidget* expected[] = {ui.vsR, ui.txtG, ui.vsG, ui.txtB, ui.vsB, ui.txtHtml};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // ASSERT, because after one wrong stop the later Tabs would start from the wrong widget
        // and their failures would mislead.
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // The keys on vsR; its box follows each one.
    ui.vsR->setFocus();
    struct Step {
        Qt::Key key;
        const char* box;
    };
    // Each step builds on the one before, starting from 0: up 1, a page of 15 to 16, down to 15, a
    // page down to 0, where a further Down has no effect. Home is the top of the bar and so 255,
    // and End is 0.
    const Step steps[] = {{Qt::Key_Up, "1"},   {Qt::Key_PageUp, "16"}, {Qt::Key_Down, "15"}, {Qt::Key_PageDown, "0"},
                          {Qt::Key_Down, "0"}, {Qt::Key_Home, "255"},  {Qt::Key_End, "0"}};
    for (const Step& st : steps) {
        QTest::keyClick(ui.vsR, st.key);
        EXPECT_EQ(ui.txtR->text(), QString::fromLatin1(st.box)) << "after key " << st.key;
    }
    QTest::keyClick(ui.vsR, Qt::Key_Home);
    EXPECT_EQ(views(ui), "255|0|0|#FF0000|yes|Red|255,0,0|#FF0000");
}

TEST_F(MainWindow, TheNameBoxShowsTheStartOfALongName)
{
    nada& w = start();
    w.show();
    QLineEdit* names = ui.cName->lineEdit();
    for (const char* code : {"#FF00FF", "#FAFAD2", "#7FFFD4"}) {
        ui.txtHtml->setText(QString::fromLatin1(code));
        // Setting a text leaves the caret at its end, and a name longer than the box would then
        // show its tail; position 0 keeps the start in view.
        EXPECT_EQ(names->cursorPosition(), 0) << code;
        EXPECT_FALSE(names->hasSelectedText());
    }
    EXPECT_EQ(ui.cName->currentText(), QStringLiteral("Aquamarine"));
    // Picked from the list with the arrow keys.
    QTest::keyClick(ui.cName, Qt::Key_Down);
    ASSERT_EQ(ui.cName->currentText(), QStringLiteral("Azure"));
    ui.txtHtml->setText(QStringLiteral("#FFFFE0"));  // Lightyellow; one up is Lightsteelblue
    QTest::keyClick(ui.cName, Qt::Key_Up);
    ASSERT_EQ(ui.cName->currentText(), QStringLiteral("Lightsteelblue"));
    EXPECT_EQ(names->cursorPosition(), 0);
}

TEST_F(MainWindow, APasteWithoutTextChangesNothing)
{
    start();
    ui.txtHtml->setText(QStringLiteral("#123456"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    // Makes sure the clipboard really offers a picture and no text, or the paste below would test
    // nothing.
    ASSERT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    // The whole code is selected, so pasting an empty text would delete it and turn the colour
    // black.
    ui.txtHtml->selectAll();
    QTest::keyClick(ui.txtHtml, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(views(ui), "18|52|86|#123456|no|None|18,52,86|#123456");

    // A paste with text goes in as before.
    QGuiApplication::clipboard()->setText(QStringLiteral("ff8800"));
    ui.txtHtml->selectAll();
    QTest::keyClick(ui.txtHtml, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui.txtHtml->text(), QStringLiteral("#FF8800"));
}

// No home folder: the defaults, and one clear message that nothing will be kept.
TEST_F(MainWindow, WithoutAPlaceForTheSettingsItSaysSoOnceAndStartsWithDefaults)
{
    // A null path stands for having no place to keep the settings.
    nada& w = start(QString());
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("Cindervale 2k =)"));
    EXPECT_EQ(fakes.dialogs.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(fakes.dialogs.shown[0].text.startsWith(QStringLiteral("Settings cannot be saved")));
    EXPECT_EQ(views(ui), "0|0|0|#000000|yes|Black|0,0,0|#000000");
    EXPECT_FALSE(ui.AOT->isChecked());
    w.show();
    ui.AOT->trigger();
    w.close();
    // Closing tries no second message, although the option was changed and cannot be kept.
    EXPECT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_FALSE(dir.exists(QStringLiteral("kvt")));
}

TEST_F(MainWindow, TheGridDoesNotStayMinimisedAndMoreShowsItWhateverItsState)
{
    nada& w = start();
    w.show();
    ui.Command1->click();
    Form1* g = w.grid();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
    EXPECT_FALSE(g->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(g->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    g->setWindowState(Qt::WindowMinimized);  // as a window manager's own button would
    // The window state changes through events, so the check is retried until the grid has restored
    // itself or the time runs out.
    QTRY_VERIFY(!g->isMinimized());
    EXPECT_TRUE(g->isVisible());

    // Hidden by "<< &Less" in a minimised state: one "&More >>" shows it normal.
    ui.Command1->click();
    ASSERT_FALSE(g->isVisible());
    // Sets the state while the grid is hidden. A plain show() would keep it and bring the grid up
    // minimised, so the button has to clear it as well.
    g->setWindowState(Qt::WindowMinimized);
    ui.Command1->click();
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->isMinimized());
    EXPECT_EQ(ui.Command1->text(), QStringLiteral("<< &Less"));
}

}  // namespace
