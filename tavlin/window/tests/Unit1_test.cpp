// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"
#include "test_rows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QClipboard>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>

using tavlin::TForm1;

using tavlin::MakeColour;

namespace {

using test_rows::operator<<;

// The exact bytes expected from a first close: the sections and keys in ForEachKey's order, with
// the defaults of Settings. A new key, a changed default or a changed order there must be repeated
// here.
const char kFactoryFile[] =
    "[Zoom]\nZoom=2\n[Color]\nColor=$00000000\nLang=0\n[ColorName]\nColorName=-1\n[Palette]\nPalette=0\n"
    "[Gradient]\nLeft=$00000000\nRight=$00FFFFFF\nStep=2\n[Mixer]\nFirst=$00000000\nSecond=$00FFFFFF\n"
    "ColorFont=$00000000\nRL=0\nGL=0\nBL=0\nRR=255\nGR=255\nBR=255\n[Top]\nTop=0\n[Form]\nTop=100\nLeft=100\n"
    "[Ruler]\nTop=0\nLeft=0\nHeight=200\nWidth=200\nAlways=1\n";

// Types into a box the way a user does: the key press goes through the filter and
// every key release re-reads the boxes.
void type(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    QTest::keyClicks(box, keys);
}

void erase(QLineEdit* box)
{
    box->setFocus();
    // Puts the cursor at the end without selecting, so each Backspace takes one digit and the form
    // re-reads the boxes after each: 20, then 2, then empty.
    box->end(false);
    while (!box->text().isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
}

using TForm1Start = FormFixture;

// With no file, the start must show the defaults without a message, and the close must write the
// complete file, the keys that are never read included.
TEST_F(TForm1Start, MissingFileGivesDefaultsAndTheFirstCloseWritesTheFactoryFile)
{
    TForm1& f = start();
    EXPECT_EQ(f.windowTitle(), "Tavlin Final 1.5");
    EXPECT_EQ(f.size(), QSize(410, 597));
    EXPECT_EQ(code(), "#000000");
    EXPECT_EQ(ComboBox->currentIndex(), 0);
    EXPECT_EQ(framePos(), QPoint(100, 100));
    EXPECT_FALSE(ToolButton23->isChecked());
    // The start applies stay-on-top once even when it is off; later tests count their calls from
    // this one.
    ASSERT_EQ(fakes.placement.calls.size(), 1u);
    EXPECT_FALSE(fakes.placement.calls[0].onTop);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(fakes.dialogs.shown.empty());

    EXPECT_TRUE(f.FormClose());
    EXPECT_EQ(readIni(), QByteArray(kFactoryFile));
}

// A combo box's drop-down list is a window of its own with an item view; the
// start makes none of them (Qt's combo box builds its list at any change of its
// font or style), and each still opens with its items in the window's font.
TEST_F(TForm1Start, MakesNoDropDownListUntilItOpens)
{
    TForm1& f = start();
    const QList<QComboBox*> boxes = f.findChildren<QComboBox*>();
    // Keeps the loops below from passing merely because no boxes were found.
    ASSERT_GE(boxes.size(), 5);
    // All boxes are checked before the first one opens, because opening a box makes its list.
    for (QComboBox* box : boxes)
        EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr) << box->objectName().toStdString();
    for (QComboBox* box : boxes) {
        box->showPopup();
        const QAbstractItemView* list = box->findChild<QAbstractItemView*>();
        ASSERT_NE(list, nullptr) << box->objectName().toStdString();
        EXPECT_EQ(list->isVisible(), box->count() > 0) << box->objectName().toStdString();  // an empty one stays shut
        EXPECT_EQ(list->font(), box->font()) << box->objectName().toStdString();
        box->hidePopup();
    }
}

TEST_F(TForm1Start, RestoresColourNotationPositionAndStayOnTop)
{
    writeIni("[Color]\nColor=$00FF901E\nLang=1\n[Top]\nTop=1\n[Form]\nTop=150\nLeft=240\n");
    TForm1& f = start();
    EXPECT_EQ(code(), "$00FF901E");
    // The low byte is red: $00FF901E splits into blue FF, green 90 and red 1E, which the sliders
    // show as 30, 144 and 255.
    EXPECT_EQ(TrackBar1->value(), 30);
    EXPECT_EQ(TrackBar2->value(), 144);
    EXPECT_EQ(TrackBar3->value(), 255);
    EXPECT_EQ(Panel1->Color(), 0x00FF901Eu);
    EXPECT_TRUE(ToolButton23->isChecked());
    EXPECT_TRUE(fakes.placement.stayOnTop(&f));
    // Left is x and Top is y, so the pair is turned round from the order in the file.
    EXPECT_EQ(framePos(), QPoint(240, 150));

    // Leaves a value different from the stored Lang=1, so the Lang=4 below can come only from the
    // close.
    ComboBox->setCurrentIndex(4);
    ASSERT_TRUE(f.FormClose());
    const QByteArray ini = readIni();
    EXPECT_TRUE(ini.contains("Color=$00FF901E\nLang=4\n"));
    EXPECT_TRUE(ini.contains("[Top]\nTop=1\n"));
    EXPECT_TRUE(ini.contains("[Form]\nTop=150\nLeft=240\n"));
}

TEST_F(TForm1Start, KeysOfOtherPanelsKeepTheirValuesThroughAClose)
{
    writeIni("[Gradient]\nLeft=$00112233\nStep=7\n[Mixer]\nRL=12\nColorFont=$000000FF\n[Extra]\nmine=1\n");
    start();
    ASSERT_TRUE(form->FormClose());
    const QByteArray ini = readIni();
    // Keys already in the file keep their lines; the missing Right is added at the end of its
    // section, after Step, not in ForEachKey's order.
    EXPECT_TRUE(ini.contains("[Gradient]\nLeft=$00112233\nStep=7\nRight=$00FFFFFF\n"));
    // The start sliders that moved at start-up rebuilt the start colour: red 12.
    EXPECT_TRUE(ini.contains("[Mixer]\nRL=12\nColorFont=$000000FF\nFirst=$0000000C\n"));
    // Sections and keys the program does not know must survive a save.
    EXPECT_TRUE(ini.contains("[Extra]\nmine=1\n"));
}

// One file text and what the controls hold after a start with it: the zoom slider, the notation
// index and the code field.
struct BadFileCase {
    const char* name;
    const char* ini;
    int zoom;
    int lang;
    const char* code;
};

class TForm1BadFile : public FormFixture, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(TForm1BadFile, ValuesAreHeldByTheirControls)
{
    writeIni(GetParam().ini);
    start();
    EXPECT_EQ(control<QSlider>("TrackBar4")->value(), GetParam().zoom);
    EXPECT_EQ(ComboBox->currentIndex(), GetParam().lang);
    EXPECT_EQ(code(), GetParam().code);
    // Integer keys fail silently, so even the rows with text that is not a number show no dialog.
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// The zoom slider pulls 50 down to 10 and 1 up to 2, while unreadable text leaves the default 2. A
// notation index outside the list selects nothing, giving -1 and an empty code. Section and key
// names match in either case, and both $ and 0x introduce hexadecimal: 0x000000FF has only its low
// byte set, which is red, so the code is #FF0000.
const BadFileCase kBadFiles[] = {
    {"zoom_above_range", "[Zoom]\nZoom=50\n", 10, 0, "#000000"},
    {"zoom_below_range", "[Zoom]\nZoom=1\n", 2, 0, "#000000"},
    {"zoom_not_a_number", "[Zoom]\nZoom=abc\n", 2, 0, "#000000"},
    {"zoom_hex", "[zoom]\nzoom=$5\n", 5, 0, "#000000"},
    {"lang_out_of_range", "[Color]\nLang=13\n", 2, -1, ""},
    {"lang_negative", "[Color]\nLang=-1\n", 2, -1, ""},
    {"lang_not_a_number", "[Color]\nLang=x\n", 2, 0, "#000000"},
    {"colour_in_c_hex", "[Color]\nColor=0x000000FF\n", 2, 0, "#FF0000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TForm1BadFile, ::testing::ValuesIn(kBadFiles), test_rows::rowName<BadFileCase>);

TEST_F(TForm1Start, NonIntegerColourKeysShowTheMessageKeepTheDefaultAndStartUpGoesOn)
{
    writeIni("[Color]\nColor=zzz\n[Gradient]\nRight=white\n[Top]\nTop=1\n[Form]\nLeft=300\nTop=120\n");
    TForm1& f = start();
    // The messages come in read order, not file order: Right has order 4 and Color 16, so 'white'
    // is reported first although 'zzz' stands earlier in the file.
    EXPECT_EQ(fakes.dialogs.errors(),
              (std::vector<QString>{"'white' is not a valid integer value", "'zzz' is not a valid integer value"}));
    EXPECT_EQ(code(), "#000000");
    // Form and Top keys are still applied after the bad colours, so a message does not cut the
    // start short.
    EXPECT_EQ(framePos(), QPoint(300, 120));
    EXPECT_TRUE(ToolButton23->isChecked());
    ASSERT_TRUE(f.FormClose());
    // A text that does not read never equals the value in use, so the close replaces it with the
    // default.
    EXPECT_TRUE(readIni().contains("Color=$00000000\n"));
    EXPECT_TRUE(readIni().contains("Right=$00FFFFFF\n"));
}

// A message box during start-up comes before the window is shown; the window still
// opens with its frame where it was stored, and the close saves that place.
TEST_F(TForm1Start, AStartUpMessageLeavesThePlaceAsStoredAndTheCloseSavesIt)
{
    writeIni("[Color]\nColor=zzz\n[Form]\nTop=120\nLeft=300\n");
    TForm1& f = start();
    ASSERT_EQ(fakes.dialogs.errors(), std::vector<QString>{"'zzz' is not a valid integer value"});
    EXPECT_EQ(framePos(), QPoint(300, 120));
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(f.FormClose());
    EXPECT_TRUE(readIni().contains("[Form]\nTop=120\nLeft=300\n")) << readIni().constData();
}

// A set of monitors, the stored place and the place where the frame must open, both as x, y of the
// frame's top left corner.
struct StoredPlaceCase {
    const char* name;
    std::vector<QRect> monitors;
    QPoint stored;
    QPoint opens;
};

class TForm1StoredPlace : public FormFixture, public ::testing::WithParamInterface<StoredPlaceCase> {};

// A place off every screen comes back so that the title bar is on the nearest
// screen; a place on a screen is kept exactly.
TEST_P(TForm1StoredPlace, OpensWithItsTitleBarOnAScreen)
{
    const StoredPlaceCase& c = GetParam();
    // The fixture's own monitors are dropped so that a row's list is the whole desktop.
    fakes.screen.monitorList.clear();
    for (const QRect& m : c.monitors)
        fakes.screen.monitorList.push_back(platform::Monitor::scaled(m, 1.0));
    // %1 is Top, which is y, and %2 is Left, which is x.
    writeIni(QStringLiteral("[Form]\nTop=%1\nLeft=%2\n").arg(c.stored.y()).arg(c.stored.x()).toUtf8());
    TForm1& f = start();
    EXPECT_EQ(framePos(), c.opens);
    ASSERT_TRUE(f.FormClose());
    // The close saves the corrected place, not the stored one: the row below_the_screen goes in
    // with Top=1500 and comes out with Top=1003.
    EXPECT_TRUE(
        readIni().contains(QStringLiteral("[Form]\nTop=%1\nLeft=%2\n").arg(c.opens.y()).arg(c.opens.x()).toUtf8()));
}

const QRect kMonitor(0, 0, 1280, 1024);
const QRect kSecondMonitor(1280, 0, 1920, 1080);

// The frame is 412 wide, so 1280 - 412 = 868 sets it flush with the right edge, and 1024 - 21 =
// 1003 leaves 21 rows of it showing at the bottom. Each axis is corrected by itself: x = 300 and y
// = 300 stay when only the other one is off. The same stored 1700, 300 is moved or kept depending
// on whether the second monitor is there.
const StoredPlaceCase kStoredPlaces[] = {
    {"far_off_up_left", {kMonitor}, {-3000, -3000}, {0, 0}},
    {"on_a_monitor_unplugged_since", {kMonitor}, {1700, 300}, {1280 - 412, 300}},
    {"below_the_screen", {kMonitor}, {300, 1500}, {300, 1024 - 21}},
    {"on_the_second_monitor", {kMonitor, kSecondMonitor}, {1700, 300}, {1700, 300}},
    {"on_the_screen", {kMonitor}, {240, 150}, {240, 150}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TForm1StoredPlace, ::testing::ValuesIn(kStoredPlaces),
                         test_rows::rowName<StoredPlaceCase>);

TEST_F(TForm1Start, UnwritableSettingsShowThePathAndTheWindowStillCloses)
{
    // The history beside it can be written; the settings file cannot.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kIni));
    TForm1& f = start();
    QSignalSpy closed(&f, &TForm1::closed);
    f.close();
    // The failed save must not hold the window open: it still reports its closing, once, and goes
    // away.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(fakes.dialogs.errors().size(), 1u);
    EXPECT_EQ(fakes.dialogs.errors()[0], "Unable to write to " + dir.filePath("tavlin.ini"));
}

using TForm1Refresh = FormFixture;

TEST_F(TForm1Refresh, GuardStopsTheSliderHandler)
{
    TForm1& f = start();
    // The refresh writes the code field after the sliders and boxes: a slider moved
    // from there moves while the guard is up.
    bool nested = false;
    // Setting the slider from inside the refresh imitates a handler that runs in the middle of it.
    // The exchange lets only the first text change through, so the lambda acts once.
    QObject::connect(EditColor, &QLineEdit::textChanged, EditColor, [&] {
        if (std::exchange(nested, true))
            return;
        TrackBar1->setValue(99);
    });
    f.PickColour(0x00112233);
    ASSERT_TRUE(nested);
    // 0x33 is 51: the colour and the red box keep the picked red although the slider now stands at
    // 99. Without the guard the slider's handler would take 99 as the new red.
    EXPECT_EQ(f.currentColour(), 0x00112233u);
    EXPECT_EQ(TrackBar1->value(), 99);
    EXPECT_EQ(ER->text(), "51");
}

TEST_F(TForm1Refresh, SlidersFireOnlyOnChangeAndEqualTextsAreLeftAlone)
{
    TForm1& f = start();
    f.PickColour(MakeColour(123, 45, 6));
    // The spies are set up after the first pick, so they count only what the second one causes.
    QSignalSpy red(TrackBar1, &QSlider::valueChanged);
    QSignalSpy redText(ER, &QLineEdit::textChanged);
    QSignalSpy codeText(EditColor, &QLineEdit::textChanged);
    // Setting a line edit's text sends its cursor to the end, so a cursor still at 1 shows that
    // the red box was not written again.
    ER->setCursorPosition(1);
    f.PickColour(MakeColour(123, 50, 6));
    EXPECT_EQ(red.count(), 0);
    EXPECT_EQ(redText.count(), 0);
    EXPECT_EQ(ER->cursorPosition(), 1);
    // Only green differs, 45 to 50, so the red slider and box stay quiet and the code changes in a
    // single step: 7B, 32, 06.
    EXPECT_EQ(codeText.count(), 1);
    EXPECT_EQ(code(), "#7B3206");
}

TEST_F(TForm1Refresh, MovingASliderRefreshesEveryView)
{
    TForm1& f = start();
    TrackBar2->setValue(128);
    EXPECT_EQ(f.currentColour(), MakeColour(0, 128, 0));
    EXPECT_EQ(EG->text(), "128");
    EXPECT_EQ(code(), "#008000");
    EXPECT_EQ(Panel1->Color(), MakeColour(0, 128, 0));
    // 128 is 80 in hexadecimal; the text waiting for the history follows the slider as well.
    EXPECT_EQ(f.pendingHistoryText(), "#008000");
}

// 0x01020304 holds a high byte 01, then blue 2, green 3 and red 4. The $ notation and the swatch
// keep the 01; the sliders, the # notation and the history text do without it.
TEST_F(TForm1Refresh, HighByteReachesDelphiAndTheSwatchOnly)
{
    TForm1& f = start();
    ComboBox->setCurrentIndex(1);
    f.PickColour(0x01020304u);
    EXPECT_EQ(code(), "$01020304");
    EXPECT_EQ(TrackBar1->value(), 4);
    EXPECT_EQ(TrackBar2->value(), 3);
    EXPECT_EQ(TrackBar3->value(), 2);
    EXPECT_EQ(Panel1->Color(), 0x01020304u);
    EXPECT_EQ(f.pendingHistoryText(), "#040302");
    ComboBox->setCurrentIndex(0);
    // Qt emits activated only when a user chooses an item, so the test sends it itself after
    // setCurrentIndex.
    Q_EMIT ComboBox->activated(0);
    EXPECT_EQ(code(), "#040302");
}

TEST_F(TForm1Refresh, ChoosingANotationChangesOnlyTheCodeField)
{
    TForm1& f = start();
    f.PickColour(MakeColour(255, 128, 0));
    ComboBox->setCurrentIndex(12);
    Q_EMIT ComboBox->activated(12);
    EXPECT_EQ(code(), "151,116,-12");
    // The boxes, sliders and swatch show the colour itself and must not move when only its
    // spelling changes.
    EXPECT_EQ(ER->text(), "255");
    EXPECT_EQ(TrackBar2->value(), 128);
    EXPECT_EQ(Panel1->Color(), MakeColour(255, 128, 0));
}

TEST_F(TForm1Refresh, CopyPutsTheCodeOnTheClipboardAndKeepsItSelected)
{
    TForm1& f = start();
    f.PickColour(MakeColour(30, 144, 255));
    // Empties the clipboard first, so text left by an earlier test cannot pass for the copied
    // code.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(ToolButton13, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#1E90FF");
    EXPECT_EQ(EditColor->selectedText(), "#1E90FF");
}

// Draws the group twice, first as the form sets it up and then with its controls put back to plain
// drawing, and wants the same pixels. It guards the form's drawing shortcuts against any visible
// difference.
TEST_F(TForm1Refresh, TheColourGroupLooksAsWithItsControlsDrawnPlainlyOverTheGroup)
{
    TForm1& f = start();
    f.PickColour(MakeColour(30, 144, 255));
    auto* group = qobject_cast<QGroupBox*>(Panel1->parentWidget());
    ASSERT_NE(group, nullptr);
    const auto picture = [&] {
        QImage out(group->size(), QImage::Format_RGB32);
        group->render(&out);
        return out;
    };
    // Taken before the loop below changes the widgets; it is the picture the plain one is compared
    // with.
    const QImage shown = picture();
    // The swatch: its colour inside a one-pixel box in the text colour.
    const QPoint swatch = Panel1->pos();
    EXPECT_EQ(shown.pixelColor(swatch), group->palette().color(QPalette::WindowText));
    // The far corner is at width - 1 and height - 1, so both ends of the box are checked.
    EXPECT_EQ(shown.pixelColor(swatch + QPoint(Panel1->width() - 1, Panel1->height() - 1)),
              group->palette().color(QPalette::WindowText));
    EXPECT_EQ(shown.pixelColor(swatch + QPoint(1, 1)), QColor(30, 144, 255));
    // The sliders and boxes as they draw over the group when they fill nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar1, TrackBar2, TrackBar3, ER, EG, EB, EditColor}) {
        // Makes sure the shortcut is really on; otherwise the two pictures would be equal without
        // proving anything.
        EXPECT_TRUE(w->autoFillBackground()) << w->objectName().toStdString();
        w->setAutoFillBackground(false);
        w->setBackgroundRole(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window);
        w->setStyle(nullptr);  // the boxes' panels drawn by the application's style itself
        QFont shaped = w->font();
        shaped.setStyleStrategy(QFont::PreferDefault);  // the numbers laid out by HarfBuzz
        w->setFont(shaped);
    }
    // Compares every pixel of the group, so a change to a control's background, style or font in
    // the form can fail here.
    EXPECT_EQ(shown, picture());
}

using TForm1Typing = FormFixture;

// Each key release re-reads the box: 3 and 30 are in range and stay, 300 is held to 255 and the
// box is rewritten with it.
TEST_F(TForm1Typing, ThreeHundredBecomes255)
{
    start();
    ER->setFocus();
    QTest::keyClick(ER, Qt::Key_3);
    EXPECT_EQ(ER->text(), "3");
    QTest::keyClick(ER, Qt::Key_0);
    EXPECT_EQ(ER->text(), "30");
    QTest::keyClick(ER, Qt::Key_0);
    EXPECT_EQ(ER->text(), "255");
    EXPECT_EQ(TrackBar1->value(), 255);
    EXPECT_EQ(code(), "#FF0000");
}

TEST_F(TForm1Typing, LettersSignsAndCommasAreDiscarded)
{
    start();
    // Only the digits 1 and 2 get through the key filter; green 12 is 0C in the code.
    type(EG, "1a-,.2");
    EXPECT_EQ(EG->text(), "12");
    EXPECT_EQ(code(), "#000C00");
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

TEST_F(TForm1Typing, LeadingZerosAreRewrittenByTheRefresh)
{
    start();
    erase(EB);
    type(EB, "007");
    EXPECT_EQ(EB->text(), "7");
    EXPECT_EQ(TrackBar3->value(), 7);
}

// The three boxes are read together, so one that does not convert blocks the change typed into
// another.
TEST_F(TForm1Typing, AnEmptyNeighbourShowsTheConversionErrorAndKeepsTheColour)
{
    TForm1& f = start();
    f.PickColour(MakeColour(10, 20, 30));
    erase(EG);  // 20, then 2 (read), then empty (not read)
    // Emptying the box is silent by itself; the message waits until another box is typed in.
    EXPECT_TRUE(fakes.dialogs.shown.empty());
    EXPECT_EQ(f.currentColour(), MakeColour(10, 2, 30));
    type(ER, "5");
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>{"'' is not a valid integer value"});
    // The 5 makes the red box 105, but the empty green box stops the reading. The colour stays 10,
    // 2, 30, which is #0A021E, and the box keeps the text as typed.
    EXPECT_EQ(f.currentColour(), MakeColour(10, 2, 30));
    EXPECT_EQ(code(), "#0A021E");
    EXPECT_EQ(ER->text(), "105");
}

TEST_F(TForm1Typing, APastedNonIntegerIsReportedWithItsText)
{
    TForm1& f = start();
    // setText goes past the key filter, as pasting does, and is the way to get a comma into the
    // box.
    EB->setText("1,5");
    type(ER, "9");
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>{"'1,5' is not a valid integer value"});
    // The 9 typed into red is not taken either, because blue does not convert.
    EXPECT_EQ(f.currentColour(), 0u);
}

// A starting level, the button to press and the level expected after it.
struct SliderEditCase {
    const char* name;
    int red;
    const char* button;
    int expected;
};

class TForm1Edits : public FormFixture, public ::testing::WithParamInterface<SliderEditCase> {};

TEST_P(TForm1Edits, MovesTheSliders)
{
    TForm1& f = start();
    // Red and green start at the same level, so the edit is seen to work on more than one channel.
    f.PickColour(MakeColour(GetParam().red, GetParam().red, 0));
    QTest::mouseClick(f.findChild<QToolButton*>(QLatin1String(GetParam().button)), Qt::LeftButton);
    EXPECT_EQ(TrackBar1->value(), GetParam().expected);
    EXPECT_EQ(TrackBar2->value(), GetParam().expected);
    EXPECT_EQ(tavlin::Red(f.currentColour()), GetParam().expected);
    EXPECT_EQ(ER->text(), QString::number(GetParam().expected));
}

// ToolButton7 goes to the nearest multiple of 51: 25 falls to 0 and 26 rises to 51, 229 falls to
// 204 and 230 rises to 255. ToolButton9 adds 20 and ToolButton11 takes 20 away, held to 0 and 255,
// so 235 becomes 255 and 19 becomes 0.
const SliderEditCase kSliderEdits[] = {
    {"snap_25", 25, "ToolButton7", 0},        {"snap_26", 26, "ToolButton7", 51},
    {"snap_229", 229, "ToolButton7", 204},    {"snap_230", 230, "ToolButton7", 255},
    {"lighter_235", 235, "ToolButton9", 255}, {"lighter_0", 0, "ToolButton9", 20},
    {"darker_19", 19, "ToolButton11", 0},     {"darker_255", 255, "ToolButton11", 235},
};

INSTANTIATE_TEST_SUITE_P(Cases, TForm1Edits, ::testing::ValuesIn(kSliderEdits), test_rows::rowName<SliderEditCase>);

TEST_F(TForm1Refresh, LighterThenDarkerIsNotARoundTrip)
{
    TForm1& f = start();
    f.PickColour(MakeColour(240, 0, 0));
    QTest::mouseClick(ToolButton9, Qt::LeftButton);
    // 240 + 20 is held to 255, and taking 20 away then gives 235, not 240.
    EXPECT_EQ(TrackBar1->value(), 255);
    QTest::mouseClick(ToolButton11, Qt::LeftButton);
    EXPECT_EQ(TrackBar1->value(), 235);
}

TEST_F(TForm1Refresh, InvertUsesTheSwatchAndDropsTheHighByte)
{
    TForm1& f = start();
    // The high byte is set here to show that it is dropped: the three colour bytes invert to 0,
    // and a kept 01 would make the result differ from 0.
    f.PickColour(0x01FFFFFFu);
    Invertcolor1->trigger();
    EXPECT_EQ(f.currentColour(), 0u);
    EXPECT_EQ(Panel1->Color(), 0u);
    f.PickColour(MakeColour(1, 2, 3));
    Invertcolor1->trigger();
    Invertcolor1->trigger();
    // Each channel becomes 255 less itself, so inverting twice gives the colour back.
    EXPECT_EQ(f.currentColour(), MakeColour(1, 2, 3));
}

TEST_F(TForm1Refresh, ColourDialogOpensWithTheLastConfirmedColour)
{
    TForm1& f = start();
    f.PickColour(MakeColour(1, 2, 3));
    // The fake dialog gives these answers in turn; the empty second one stands for Cancel.
    fakes.dialogs.colourAnswers = {QColor(255, 0, 0), std::nullopt};
    f.ToolButton4Click();
    EXPECT_EQ(code(), "#FF0000");
    f.PickColour(MakeColour(9, 9, 9));
    f.ToolButton4Click();  // cancelled
    EXPECT_EQ(code(), "#090909");
    ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
    // The dialog starts from its own last accepted colour, not the form's: black although 1, 2, 3
    // was picked, then red although 9, 9, 9 was picked. Cancelling leaves the code alone.
    EXPECT_EQ(fakes.dialogs.shown[0].initialColour, QColor(0, 0, 0));
    EXPECT_EQ(fakes.dialogs.shown[1].initialColour, QColor(255, 0, 0));
}

using TForm1Frame = FormFixture;

TEST_F(TForm1Frame, StayOnTopTwiceLeavesItOffAndSavesZero)
{
    TForm1& f = start();
    ToolButton23->click();
    EXPECT_TRUE(ToolButton23->isChecked());
    EXPECT_TRUE(fakes.placement.stayOnTop(&f));
    ToolButton23->click();
    EXPECT_FALSE(ToolButton23->isChecked());
    EXPECT_FALSE(fakes.placement.stayOnTop(&f));
    // One call from the start and one for each click.
    EXPECT_EQ(fakes.placement.calls.size(), 3u);
    ASSERT_TRUE(f.FormClose());
    EXPECT_TRUE(readIni().contains("[Top]\nTop=0\n"));
}

// Switching the main window's stay-on-top on and off must leave the ruler's own setting alone.
TEST_F(TForm1Frame, StayOnTopKeepsTheRulerCheckMarkTheUserSet)
{
    start();
    ToolButton28->click();
    control<QAction>(*ruler, "N6")->trigger();  // cleared by the user
    ASSERT_FALSE(ruler->always());
    ToolButton23->click();
    ToolButton23->click();
    EXPECT_FALSE(ruler->always());
    // The second press hides the ruler and writes its keys, so the cleared mark can be read in the
    // file.
    ToolButton28->click();
    EXPECT_TRUE(readIni().contains("Always=0\n"));
}

TEST_F(TForm1Frame, MovesSnapToTheWorkAreaEdges)
{
    fakes.placement.work = QRect(0, 0, 1280, 994);  // a panel below
    TForm1& f = start();
    const QSize outer = fakes.placement.frameRect(&f).size();
    EXPECT_EQ(outer, QSize(412, 619));
    // A gap of 20 pixels still snaps and one of 21 does not.
    dragTo(20, 300);
    EXPECT_EQ(framePos(), QPoint(0, 300));
    dragTo(21, 300);
    EXPECT_EQ(framePos(), QPoint(21, 300));
    // The frame is 619 high, so y is 360 and its bottom is 15 above the work area's; it snaps down
    // to 375. x = 500 is too far from either side to move.
    dragTo(500, 994 - outer.height() - 15);
    EXPECT_EQ(framePos(), QPoint(500, 994 - outer.height()));
    // The work area is now 432 wide, so at x = 10 the 412 wide frame has 10 pixels free on each
    // side and both edges are within reach.
    fakes.placement.work = QRect(0, 0, outer.width() + 20, 994);
    dragTo(10, 300);
    EXPECT_EQ(framePos(), QPoint(20, 300));  // flush right, not left
}

// 15 and 7 are both within 20 of the edges, so a stored place snaps as a dragged one does.
TEST_F(TForm1Frame, StartPositionIsSnappedToo)
{
    writeIni("[Form]\nLeft=15\nTop=7\n");
    start();
    EXPECT_EQ(framePos(), QPoint(0, 0));
}

TEST_F(TForm1Frame, RulerSwitchReadsAndWritesItsBounds)
{
    TForm1& f = start();
    ToolButton28->click();
    EXPECT_TRUE(f.rulerShown());
    EXPECT_TRUE(ToolButton28->isChecked());
    EXPECT_TRUE(ruler->isVisible());
    // The members go top, left, height, width, always, while move takes x, y and resize takes
    // width, height. That is why move(300, 250) is saved as Top=250 and Left=300.
    EXPECT_EQ(ruler->rulerSettings(), (tavlin::RulerSettings{0, 0, 200, 200, true}));
    EXPECT_TRUE(fakes.placement.stayOnTop(ruler.get()));

    ruler->move(300, 250);
    ruler->resize(400, 220);
    ruler->setAlways(false);
    ToolButton28->click();
    EXPECT_FALSE(ruler->isVisible());
    EXPECT_TRUE(readIni().contains("[Ruler]\nTop=250\nLeft=300\nHeight=220\nWidth=400\nAlways=0\n"));

    // Moves the hidden ruler away, so the place seen after the next press must have come from the
    // file.
    ruler->move(0, 0);
    ToolButton28->click();
    EXPECT_EQ(ruler->rulerSettings(), (tavlin::RulerSettings{250, 300, 220, 400, false}));
}

// Where the compositor places windows (Wayland), a place read back is its
// choice, not the user's: the stored places of the main window and the ruler
// stay as they were; the ruler's size and the rest are saved as ever.
TEST_F(TForm1Frame, WherePlacesAreNotTheProgramsTheStoredPlacesStay)
{
    fakes.placement.ownPlaces = false;
    writeIni("[Form]\nTop=120\nLeft=300\n[Ruler]\nTop=40\nLeft=50\nHeight=200\nWidth=200\nAlways=1\n");
    TForm1& f = start();
    dragTo(0, 0);  // where the compositor put it
    ToolButton28->click();
    // The moves to 0, 0 and later to 10, 10 must leave no trace in the file, while the height 220
    // and width 400 must be saved.
    ruler->move(0, 0);
    ruler->resize(400, 220);
    ToolButton28->click();
    EXPECT_TRUE(readIni().contains("[Ruler]\nTop=40\nLeft=50\nHeight=220\nWidth=400\nAlways=1\n"))
        << readIni().constData();
    ToolButton28->click();
    ruler->move(10, 10);
    // The ruler is still showing, so this covers the ruler's keys as the close writes them, not
    // the switch.
    ASSERT_TRUE(f.FormClose());
    const QByteArray ini = readIni();
    EXPECT_TRUE(ini.contains("[Form]\nTop=120\nLeft=300\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("[Ruler]\nTop=40\nLeft=50\nHeight=220\nWidth=400\n")) << ini.constData();
}

TEST_F(TForm1Frame, RulerStoredOffTheScreenComesBackWithItsTopScaleOnIt)
{
    writeIni("[Ruler]\nTop=-3000\nLeft=5000\nHeight=300\nWidth=400\n");
    start();
    ToolButton28->click();
    ASSERT_TRUE(ruler->isVisible());
    // Top is brought up to 0 and Left back to 1280 - 400 = 880, with the size kept. Always is not
    // in the file, so it takes its default, true.
    EXPECT_EQ(ruler->rulerSettings(), (tavlin::RulerSettings{0, 1280 - 400, 300, 400, true}));
    ToolButton28->click();
    EXPECT_TRUE(readIni().contains("[Ruler]\nTop=0\nLeft=880\nHeight=300\nWidth=400\n")) << readIni().constData();
}

TEST_F(TForm1Frame, RulerClosedByItselfComesBackWithOnePress)
{
    TForm1& f = start();
    ToolButton28->click();
    // Closes the ruler through its own action, past the main window's button. The button must come
    // up with it, or the next press would only switch off a ruler that is already gone.
    control<QAction>(*ruler, "N4")->trigger();
    EXPECT_FALSE(ruler->isVisible());
    EXPECT_FALSE(f.rulerShown());
    EXPECT_FALSE(ToolButton28->isChecked());
    ToolButton28->click();
    EXPECT_TRUE(ruler->isVisible());
    EXPECT_TRUE(ToolButton28->isChecked());
}

// A right click on the swatch opens its menu where the pointer is; the menu offers
// its four items and their submenus, and "Инвертировать цвет" inverts the colour.
TEST_F(TForm1Frame, RightClickOnTheSwatchOpensItsMenuAndItInverts)
{
    TForm1& f = start();
    f.show();
    f.PickColour(MakeColour(1, 2, 3));
    const QPoint at = Panel1->mapToGlobal(QPoint(20, 10));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 10), at);
    EXPECT_EQ(f.findChild<QMenu*>(QStringLiteral("PopupMenu1")), nullptr) << "made before its first opening";
    QCoreApplication::sendEvent(Panel1, &click);
    QMenu* PopupMenu1 = nullptr;
    // The menu is made by the click, so the lambda looks for it again on each try, for up to a
    // second, and keeps the pointer once found.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (PopupMenu1 = f.findChild<QMenu*>(QStringLiteral("PopupMenu1"))) && PopupMenu1->isVisible(); },
        1000));
    EXPECT_EQ(PopupMenu1->pos(), at);

    QStringList shown;
    for (QAction* a : PopupMenu1->actions()) {
        shown << a->text();
        if (a->menu())
            for (QAction* sub : a->menu()->actions())
                shown << "  " + sub->text();
    }
    EXPECT_EQ(shown, (QStringList{"Градиент", "  Левый цвет", "  Правый цвет", "Color Mixer", "  Начальный цвет",
                                  "  Конечный цвет", "  Цвет текста", "Добавить в историю", "Инвертировать цвет"}));

    QTest::keyClick(PopupMenu1, Qt::Key_Up);  // from the top round to the last item
    QTest::keyClick(PopupMenu1, Qt::Key_Return);
    EXPECT_FALSE(PopupMenu1->isVisible());
    // 1, 2, 3 inverts to 254, 253, 252, which is FE, FD, FC.
    EXPECT_EQ(code(), "#FEFDFC");
    EXPECT_EQ(Panel1->Color(), MakeColour(254, 253, 252));
}

// The about box opens modally with its frame in the middle of the main window's,
// title bars and borders counted on both.
TEST_F(TForm1Frame, AboutBoxOpensInTheMiddleOfTheMainWindow)
{
    writeIni("[Form]\nLeft=300\nTop=200\n");
    TForm1& f = start();
    EXPECT_EQ(ToolButton25->toolTip(), "О программе Tavlin Final 1.5");
    QTest::mouseClick(ToolButton25, Qt::LeftButton);
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    const platform::FakeDialogs::Shown& shown = fakes.dialogs.shown[0];
    EXPECT_EQ(shown.kind, "modal");
    EXPECT_EQ(shown.caption, "About Tavlin Final 1.5");
    // The dialog's geometry leaves out the frame, so the margins are added before comparing: 278 x
    // 230 becomes 280 x 252.
    const QRect box = shown.geometry.marginsAdded(fakes.placement.frame);
    const QRect main = fakes.placement.frameRect(&f);
    ASSERT_EQ(main, QRect(300, 200, 412, 619));
    EXPECT_EQ(box.size(), QSize(280, 252));
    // The halves are 132 / 2 = 66 and 367 / 2 = 183, rounded down, which puts the box at 366, 383.
    EXPECT_EQ(box.topLeft(), QPoint(300 + (412 - 280) / 2, 200 + (619 - 252) / 2));
    // left + right is twice the middle, so no half pixels arise. The odd difference in height,
    // 367, leaves the sums one apart, which the limit of 1 allows.
    EXPECT_LE(std::abs((box.left() + box.right()) - (main.left() + main.right())), 1);
    EXPECT_LE(std::abs((box.top() + box.bottom()) - (main.top() + main.bottom())), 1);
}

// A main window given no about box makes the same one when first asked for it.
TEST_F(TForm1Frame, AboutBoxIsMadeWhenFirstOpened)
{
    start();
    // The form is made to let go of the fixture's box before that box is reset, so it does not
    // keep a pointer to it.
    form->attach(nullptr, ruler.get());
    about.reset();
    EXPECT_EQ(form->findChild<tavlin::TForm2*>(), nullptr);
    for (int open = 0; open < 2; ++open)
        QTest::mouseClick(ToolButton25, Qt::LeftButton);
    ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(fakes.dialogs.shown[0].caption, "About Tavlin Final 1.5");
    EXPECT_EQ(fakes.dialogs.shown[0].geometry.size(), QSize(278, 230));
    // The box made at the first opening belongs to the form and is used again at the second.
    EXPECT_EQ(form->findChildren<tavlin::TForm2*>().size(), 1) << "one box, opened twice";
}

TEST_F(TForm1Frame, AboutBoxLinksOpenWithTheDesktopAndLightUp)
{
    start();
    EXPECT_EQ(about->windowTitle(), "About Tavlin Final 1.5");
    QStringList texts;
    for (QLabel* l : about->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Версия 1.5")) << texts.join(u'|').toStdString();
    about->Label8Click();
    about->Label9Click();
    // The fake records addresses in the order of the clicks, the mail link first and the web link
    // second.
    ASSERT_EQ(fakes.dialogs.openedUrls.size(), 2u);
    EXPECT_EQ(fakes.dialogs.openedUrls[0].scheme(), "mailto");
    EXPECT_EQ(fakes.dialogs.openedUrls[1].scheme(), "https");
    // Enter and leave events are sent by hand, so the link's change to blue and back to black does
    // not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QLabel* Label9 = control<QLabel>(*about, "Label9");
    QCoreApplication::sendEvent(Label9, &enter);
    EXPECT_EQ(Label9->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Label9, &leave);
    EXPECT_EQ(Label9->palette().color(QPalette::WindowText), QColor(Qt::black));
}

}  // namespace
