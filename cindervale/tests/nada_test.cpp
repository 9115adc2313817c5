#include "form_fixture.h"

#include "colour_names.h"

#include <QAction>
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

namespace {

template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    return os << c.name;
}

std::string s(const QString& q)
{
    return q.toStdString();
}

// The views a test reads back, as one line.
std::string views(const nada& w)
{
    return s(w.txtR->text() + u'|' + w.txtG->text() + u'|' + w.txtB->text() + u'|' + w.txtHtml->text() + u'|' +
             w.dith->text() + u'|' + w.cName->currentText() + u'|' +
             QString::number(nada::barPosition(w.vsR)) + u',' + QString::number(nada::barPosition(w.vsG)) + u',' +
             QString::number(nada::barPosition(w.vsB)) + u'|' +
             w.lblColo->palette().color(QPalette::Window).name().toUpper());
}

class MainWindow : public FormFixture {};

TEST_F(MainWindow, StartsAsTheRefreshedBlackAtItsPlace)
{
    nada& w = start();
    EXPECT_EQ(views(w), "0|0|0|#000000|yes|Black|0,0,0|#000000");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cindervale 2000 =)"));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("&More >>"));
    EXPECT_FALSE(w.AOT->isChecked());
    EXPECT_EQ(w.cName->count(), 138);
    EXPECT_EQ(w.cName->findText(QStringLiteral("None")), -1);
    EXPECT_EQ(w.cmdEditColor->toolTip(), QStringLiteral("Copy HTML Code to ClipBoard"));
    // The client area below the menu: 5970, 4515, 6000 x 3150 twips.
    w.show();
    const QWidget* client = w.centralWidget();
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(398, 301));
    EXPECT_EQ(client->size(), QSize(400, 210));
    EXPECT_EQ(w.txtHtml->geometry(), QRect(180, 44, 97, 33));
    EXPECT_EQ(w.vsG->geometry(), QRect(68, 68, 9, 117));
    EXPECT_EQ(w.lblColo->geometry(), QRect(328, 64, 49, 49));
    EXPECT_EQ(w.txtHtml->font().pixelSize(), 18);
    EXPECT_TRUE(w.txtHtml->font().bold());
}

// Keys typed into a component box: only digits and Backspace reach it.
struct TypeCase {
    const char* name;
    int box;            // 0 txtR, 1 txtG, 2 txtB
    const char* keys;   // typed after selecting the box's text; '\b' is Backspace
    const char* views;
};

class Typing : public FormFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Typing, RefreshesEveryView)
{
    nada& w = start();
    QLineEdit* boxes[] = {w.txtR, w.txtG, w.txtB};
    QLineEdit* box = boxes[GetParam().box];
    box->selectAll();
    for (const char* k = GetParam().keys; *k; ++k) {
        if (*k == '\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, QString(QChar::fromLatin1(*k)));
    }
    EXPECT_EQ(views(w), GetParam().views);
    EXPECT_EQ(w.InUpdate, 0);
}

const TypeCase kTypeCases[] = {
    {"red_300_clamped", 0, "300", "255|0|0|#FF0000|yes|Red|255,0,0|#FF0000"},
    {"green_51", 1, "51", "0|51|0|#003300|yes|None|0,51,0|#003300"},
    {"letters_sign_point_discarded", 2, "1a-.2 x", "0|0|12|#00000C|no|None|0,0,12|#00000C"},
    {"backspace_works", 0, "128\b", "12|0|0|#0C0000|no|None|12,0,0|#0C0000"},
    {"leading_zeros_rewritten", 0, "007", "7|0|0|#070000|no|None|7,0,0|#070000"},
    {"emptied_at_zero_stays_empty", 0, "\b", "|0|0|#000000|yes|Black|0,0,0|#000000"},
    {"emptied_after_value_shows_zero", 0, "51\b\b", "0|0|0|#000000|yes|Black|0,0,0|#000000"},
};

INSTANTIATE_TEST_SUITE_P(Keys, Typing, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, ControlCharactersAreDiscarded)
{
    nada& w = start();
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    w.txtR->selectAll();
    QTest::keyClick(w.txtR, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.txtR, Qt::Key_Return);
    EXPECT_EQ(w.txtR->text(), QStringLiteral("0"));
}

// The key filter must not trap the keyboard: Tab and Shift+Tab leave the box.
TEST_F(MainWindow, TabMovesTheFocusOutOfAComponentBox)
{
    nada& w = start();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtG->setFocus();
    ASSERT_TRUE(w.txtG->hasFocus());
    QTest::keyClick(w.txtG, Qt::Key_Tab);
    EXPECT_FALSE(w.txtG->hasFocus()) << "Tab";
    w.txtG->setFocus();
    QTest::keyClick(w.txtG, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(w.txtG->hasFocus()) << "Shift+Tab";
    EXPECT_EQ(w.txtG->text(), QStringLiteral("0"));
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
    nada& w = start();
    w.txtB->setText(QStringLiteral("51"));
    w.txtR->selectAll();
    w.txtR->insert(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(views(w), GetParam().views);
}

const PasteCase kPasteCases[] = {
    {"blank_negative", " -5", "0|0|51|#000033|yes|None|0,0,51|#000033"},
    {"exponent", "1e3", "255|0|51|#FF0033|yes|None|255,0,51|#FF0033"},
    {"fraction_half_even", "12.5", "12|0|51|#0C0033|no|None|12,0,51|#0C0033"},
    {"letters", "abc", "abc|0|51|#000033|yes|None|0,0,51|#000033"},
    {"number_then_letters", "204px", "204|0|51|#CC0033|yes|None|204,0,51|#CC0033"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Pasting, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts set into the code box, as a paste or a hand-over from another window.
struct CodeCase {
    const char* name;
    const char* text;
    const char* views;
};

class CodeBox : public FormFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeBox, ParsesAndRewritesCanonically)
{
    nada& w = start();
    w.txtHtml->setText(QStringLiteral("#123456"));
    w.txtHtml->setText(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(views(w), GetParam().views);
}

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

INSTANTIATE_TEST_SUITE_P(Texts, CodeBox, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, TypingACodeKeyByKeyOverwritesTheDigits)
{
    nada& w = start();
    w.txtHtml->selectAll();
    QTest::keyClicks(w.txtHtml, QStringLiteral("#1e9"));
    EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#1E9000"));
    EXPECT_EQ(w.txtHtml->cursorPosition(), 4);
    QTest::keyClicks(w.txtHtml, QStringLiteral("0ff"));
    EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#1E90FF"));
    w.txtHtml->selectAll();
    QTest::keyClicks(w.txtHtml, QStringLiteral("#336699"));
    EXPECT_EQ(views(w), "51|102|153|#336699|yes|None|51,102,153|#336699");
    // A typed character after the sixth digit is ignored and dropped.
    QTest::keyClicks(w.txtHtml, QStringLiteral("a"));
    EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#336699"));
}

TEST_F(MainWindow, ScrollBarsWriteTheirBoxes)
{
    nada& w = start();
    w.vsR->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(views(w), "1|0|0|#010000|no|None|1,0,0|#010000");
    w.vsG->triggerAction(QAbstractSlider::SliderPageStepSub);  // a click in the trough above the thumb
    w.vsG->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(views(w), "1|30|0|#011E00|no|None|1,30,0|#011E00");
    w.vsB->triggerAction(QAbstractSlider::SliderToMinimum);  // top
    EXPECT_EQ(views(w), "1|30|255|#011EFF|no|None|1,30,255|#011EFF");
    w.vsR->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    w.vsR->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // already at the bottom
    EXPECT_EQ(views(w), "0|30|255|#001EFF|no|None|0,30,255|#001EFF");
    EXPECT_EQ(w.InUpdate, 0);
}

TEST_F(MainWindow, GuardStopsNestedRefreshes)
{
    nada& w = start();
    QSignalSpy codeChanges(w.txtHtml, &QLineEdit::textChanged);
    w.txtR->setText(QStringLiteral("300"));
    // One refresh: the code box is written once, to its final text.
    ASSERT_EQ(codeChanges.count(), 1);
    EXPECT_EQ(codeChanges.at(0).at(0).toString(), QStringLiteral("#FF0000"));

    // While the flag is up, the change handlers do nothing.
    w.InUpdate = 1;
    w.txtG->setText(QStringLiteral("51"));
    w.txtHtml->setText(QStringLiteral("#FFFFFF"));
    w.vsB->setValue(0);
    EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(w.dith->text(), QStringLiteral("yes"));
    EXPECT_EQ(w.txtB->text(), QStringLiteral("255"));  // the bar writes its box before it looks
    EXPECT_EQ(w.txtR->text(), QStringLiteral("255"));
}

TEST_F(MainWindow, PickingANameFromTheList)
{
    nada& w = start();
    w.txtHtml->setText(QStringLiteral("#7FFFD4"));  // Aquamarine, after Aqua/Cyan
    ASSERT_EQ(w.cName->currentText(), QStringLiteral("Aquamarine"));
    QTest::keyClick(w.cName, Qt::Key_Up);
    EXPECT_EQ(views(w), "0|255|255|#00FFFF|yes|Aqua/Cyan|0,255,255|#00FFFF");

    w.txtHtml->setText(QStringLiteral("#FFFF00"));
    QTest::keyClick(w.cName, Qt::Key_Down);
    EXPECT_EQ(views(w), "154|205|50|#9ACD32|no|YellowGreen|154,205,50|#9ACD32");
    EXPECT_EQ(w.InUpdate, 0);
}

TEST_F(MainWindow, TypingANameChangesNothing)
{
    nada& w = start();
    w.show();
    for (const char* typed : {"yellowgreen", "Yellowgreen", "YellowGreen"}) {
        w.cName->lineEdit()->selectAll();
        QTest::keyClicks(w.cName->lineEdit(), QString::fromLatin1(typed));
        QTest::keyClick(w.cName->lineEdit(), Qt::Key_Return);
        w.txtR->setFocus();
        EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#000000")) << typed;
        EXPECT_EQ(w.cName->currentText(), QString::fromLatin1(typed));
    }
    EXPECT_EQ(w.cName->count(), 138);
}

TEST_F(MainWindow, CopyPutsTheCodeOnTheClipboard)
{
    nada& w = start();
    w.txtHtml->setText(QStringLiteral("1e90ff"));
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    w.cmdEditColor->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#1E90FF"));
    w.txtHtml->setText(QStringLiteral("#336699"));
    w.cophtml->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#336699"));
}

TEST_F(MainWindow, AlwaysOnTopToggles)
{
    nada& w = start();
    w.AOT->trigger();
    EXPECT_TRUE(w.AOT->isChecked());
    EXPECT_EQ(w.OnTopState, QStringLiteral("T"));
    EXPECT_TRUE(fakes.placement.stayOnTop(&w));
    w.AOT->trigger();
    EXPECT_FALSE(w.AOT->isChecked());
    EXPECT_EQ(w.OnTopState, QStringLiteral("F"));
    EXPECT_FALSE(fakes.placement.stayOnTop(&w));
    ASSERT_EQ(fakes.placement.calls.size(), 2u);
}

TEST_F(MainWindow, AboutBoxNamesTheVersion)
{
    nada& w = start();
    w.mnuHelpAbout->trigger();
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].caption, QStringLiteral("About Cindervale 2k =) v2.2.5"));
    EXPECT_EQ(fakes.dialogs.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_FALSE(fakes.dialogs.shown[0].text.isEmpty());
}

// What the stored settings do at start.
struct StartCase {
    const char* name;
    const char* onTop;       // nullptr: not stored
    const char* lastCode;
    const char* showWindow;
    bool topmost;
    const char* code;
    bool gridShown;
};

class StartUp : public FormFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, AppliesStoredSettings)
{
    const StartCase& c = GetParam();
    auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    storeSettings(text(c.onTop), text(c.lastCode), text(c.showWindow));
    nada& w = start();
    EXPECT_EQ(w.AOT->isChecked(), c.topmost);
    EXPECT_EQ(fakes.placement.stayOnTop(&w), c.topmost);
    EXPECT_EQ(w.OnTopState, c.topmost ? QStringLiteral("T") : QStringLiteral("F"));
    EXPECT_EQ(s(w.txtHtml->text()), c.code);
    EXPECT_EQ(w.grid() != nullptr && w.grid()->isVisible(), c.gridShown);
    EXPECT_EQ(w.Command1->text(), c.gridShown ? QStringLiteral("<< &Less") : QStringLiteral("&More >>"));
}

const StartCase kStartCases[] = {
    {"nothing_stored", nullptr, nullptr, nullptr, false, "#000000", false},
    {"upper_t_with_blanks", "  T ", "#1E90FF", "F", true, "#1E90FF", false},
    {"lower_t_stays_normal", "t", "#1E90FF", "t", false, "#1E90FF", false},
    {"garbage_code_gives_black", "F", "zzz", "F", false, "#000000", false},
    {"raw_code_canonical", "F", "abcdef", "F", false, "#ABCDEF", false},
    {"grid_shown", "F", "#000000", " T", false, "#000000", true},
};

INSTANTIATE_TEST_SUITE_P(Settings, StartUp, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, NonStringOrCorruptSettingsGiveDefaults)
{
    QDir().mkpath(dir.filePath(QStringLiteral("kvt")));
    QFile f(regPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n\"OnTop\"=dword:00000054\n"
            "\"LastCode\"=hex:23,46,46\n\"ShowWindow\"=\"T");
    f.close();
    nada& w = start();
    EXPECT_FALSE(w.AOT->isChecked());
    EXPECT_EQ(w.txtHtml->text(), QStringLiteral("#000000"));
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
    w.AOT->trigger();
    w.txtHtml->setText(QStringLiteral("#CC9966"));
    w.Command1->click();
    ASSERT_TRUE(w.grid()->isVisible());
    registry->log.clear();
    w.close();
    const QString key = QStringLiteral("write Software\\kvt\\Cindervale2k ");
    EXPECT_EQ(registry->log, QStringList({key + QStringLiteral("OnTop=T"), key + QStringLiteral("LastCode=#CC9966"),
                                          key + QStringLiteral("ShowWindow=T")}));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("&More >>"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.grid(), nullptr);
    EXPECT_EQ(regFile(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\kvt\\Cindervale2k]\n"
                                    "\"OnTop\"=\"T\"\n\"LastCode\"=\"#CC9966\"\n\"ShowWindow\"=\"T\"\n"));
}

TEST_F(MainWindow, ExitWritesNothing)
{
    storeSettings(QStringLiteral("F"), QStringLiteral("#111111"), QStringLiteral("F"));
    const QByteArray before = regFile();
    nada& w = start();
    w.txtHtml->setText(QStringLiteral("#CC9966"));
    w.AOT->trigger();
    registry->log.clear();
    w.mnuFileExit->trigger();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(registry->log.isEmpty());
    EXPECT_EQ(regFile(), before);
}

TEST_F(MainWindow, GridGoesRightWhenThereIsRoomElseLeft)
{
    nada& w = start();
    w.show();
    w.Command1->click();
    Form1* g = w.grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->frameGeometry().topLeft(), QPoint(w.frameGeometry().right() + 1, w.frameGeometry().top()));
    EXPECT_EQ(g->size(), QSize(169, 232));
    EXPECT_EQ(w.Command1->text(), QStringLiteral("<< &Less"));
    w.Command1->click();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(w.Command1->text(), QStringLiteral("&More >>"));

    // Near the right edge of the 1280-pixel screen.
    w.move(1000, 100);
    w.Command1->click();
    EXPECT_EQ(g->frameGeometry().topLeft(), QPoint(w.frameGeometry().left() - g->frameGeometry().width(), 100));
    EXPECT_TRUE(g->isVisible());
}

TEST_F(MainWindow, GridCloseBoxTurnsTheButtonBack)
{
    nada& w = start();
    w.show();
    w.Command1->click();
    w.grid()->close();
    EXPECT_EQ(w.Command1->text(), QStringLiteral("&More >>"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.grid(), nullptr);
    w.Command1->click();
    ASSERT_NE(w.grid(), nullptr);
    EXPECT_TRUE(w.grid()->isVisible());
    EXPECT_TRUE(w.grid()->lblHTML->text().isEmpty());
    EXPECT_EQ(w.Command1->text(), QStringLiteral("<< &Less"));
}

} // namespace
