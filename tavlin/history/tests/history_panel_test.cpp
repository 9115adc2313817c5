// SPDX-License-Identifier: GPL-3.0-or-later
// The group "История" on the main window, with fake platform services: the list
// and its tool bar as the user meets them, and tavlin.txt at start-up and close.
#include "test_rows.h"
#include "widgets/tests/list_choice.h"
#include "window/tests/form_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QImage>
#include <QSignalSpy>

using tavlin::TForm1;

using tavlin::Colour;

namespace {

using test_rows::operator<<;

// Runs the main window with fake dialogs over a temporary program folder and works the history
// group as a user would. A test usually writes tavlin.txt and the settings first, because both are
// read when run() starts the window, then clicks the tool buttons and checks the list, the
// selection and the current code. Closing the window writes the file, which is then compared byte
// for byte or read by a second start. The last tests cover a history that cannot be saved and the
// pixels of the drawn items.
const QString kTxt = QStringLiteral("tavlin.txt");

QByteArray entries(int count)  // #000000, #000001, … in the written form
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray("#") + QByteArray::number(i, 16).rightJustified(6, '0').toUpper() + ";\r\n";
    return out;
}

// The widget pointers are null until run() has found them, and they belong to the window started
// last.
class HistoryForm : public FormFixture {
protected:
    QComboBox* ComboBox1 = nullptr;
    QToolButton* ToolButton14 = nullptr;  // up
    QToolButton* ToolButton16 = nullptr;  // down
    QToolButton* ToolButton30 = nullptr;  // delete all
    QToolButton* ToolButton18 = nullptr;  // delete the selected entry
    QToolButton* ToolButton20 = nullptr;  // add

    // Has to come before run() to have an effect on the list. A failed ASSERT here leaves only
    // this helper; the calling test goes on.
    void writeHistory(const QByteArray& bytes) { ASSERT_TRUE(dir.write(kTxt, bytes)); }
    QByteArray readHistory() const { return dir.read(kTxt); }

    TForm1& run()
    {
        TForm1& f = start();
        // Found by object name, so renaming a widget in the program makes the lookup return null
        // and the check below fail.
        ComboBox1 = f.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ToolButton14 = f.findChild<QToolButton*>(QStringLiteral("ToolButton14"));
        ToolButton16 = f.findChild<QToolButton*>(QStringLiteral("ToolButton16"));
        ToolButton30 = f.findChild<QToolButton*>(QStringLiteral("ToolButton30"));
        ToolButton18 = f.findChild<QToolButton*>(QStringLiteral("ToolButton18"));
        ToolButton20 = f.findChild<QToolButton*>(QStringLiteral("ToolButton20"));
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function must return the form.
        EXPECT_TRUE(ComboBox1 && ToolButton14 && ToolButton16 && ToolButton30 && ToolButton18 && ToolButton20);
        return f;
    }
    // Starts the program again over the same folder, after a close.
    TForm1& startAgain()
    {
        // Ends the current run by hand, and GoogleTest calls TearDown again after the test. run()
        // then looks the widgets up anew; pointers and references taken earlier belong to the
        // previous window.
        TearDown();
        return run();
    }
    void click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QStringList items() const { return itemsOf(ComboBox1); }
};

TEST_F(HistoryForm, ToolBarButtonsHaveTheirHintsInOrder)
{
    run();
    EXPECT_EQ(ComboBox1->toolTip(), "История");
    EXPECT_EQ(ComboBox1->parentWidget()->geometry(), QRect(4, 440, 201, 73));
    EXPECT_EQ(ComboBox1->geometry(), QRect(4, 16, 192, 22));
    const QToolButton* inOrder[] = {ToolButton14, ToolButton16, ToolButton30, ToolButton18, ToolButton20};
    const char* hints[] = {"Вверх", "Вниз", "Удалить всё", "Удалить текущий", "Добавить в историю"};
    // Holds the first x past the previous button. The next button must lie strictly beyond it, so
    // at least one pixel separates neighbours, while -1 lets the first button start at 0.
    int x = -1;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(inOrder[i]->toolTip(), QString::fromUtf8(hints[i]));
        EXPECT_EQ(inOrder[i]->width(), 31);
        EXPECT_GT(inOrder[i]->x(), x);
        EXPECT_FALSE(inOrder[i]->icon().isNull());
        x = inOrder[i]->x() + inOrder[i]->width();
    }
    EXPECT_LE(x, 193);
    EXPECT_EQ(Addtohistory1->text(), "Добавить в историю");
}

TEST_F(HistoryForm, AddAppendsTheCurrentCodeUnselectedAndTheCloseWritesIt)
{
    writeIni("[Color]\nColor=$00FF901E\n");
    TForm1& f = run();
    ASSERT_TRUE(dir.exists(kTxt));  // a missing file is created empty
    // Checked before any add: the start has already created the file, and with no bytes in it.
    EXPECT_EQ(readHistory(), QByteArray());
    EXPECT_TRUE(fakes.dialogs.shown.empty());

    click(ToolButton20);
    click(ToolButton20);  // the same colour twice gives two entries
    EXPECT_EQ(items(), (QStringList{"#1E90FF", "#1E90FF"}));
    // An add leaves the selection as it was, here none, so the new entry does not become the
    // selected one.
    EXPECT_EQ(ComboBox1->currentIndex(), -1);
    EXPECT_EQ(code(), "#1E90FF");

    f.PickColour(tavlin::MakeColour(255, 0, 0));
    // The menu item takes the same current colour as the button, here the red picked just before.
    Addtohistory1->trigger();
    EXPECT_EQ(items(), (QStringList{"#1E90FF", "#1E90FF", "#FF0000"}));
    EXPECT_EQ(ComboBox1->currentIndex(), -1);

    f.close();
    EXPECT_EQ(readHistory(), QByteArray("#1E90FF;\r\n#1E90FF;\r\n#FF0000;\r\n"));
    EXPECT_TRUE(dir.exists(kIni));
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// One row is three adds: the command under test up to its limit, the same command once more, then
// the other command.
struct LimitCase {
    const char* name;
    int loaded;  // entries in the file at start
    bool fromMenu;  // the swatch menu's item rather than the button
    int limit;  // where the command stops
    int afterOther;  // entries once the other command has been used at the limit
};

// The two commands stop at different counts. From 1000 entries the button reaches 1001, and then
// neither adds more. From 100 the menu reaches 101 and stops, but the button still makes it 102.
const LimitCase kLimits[] = {
    {"ButtonStopsAt1001AndSoDoesTheMenu", 1000, false, 1001, 1001},
    {"MenuStopsAt101WhileTheButtonGoesOn", 100, true, 101, 102},
};

class HistoryLimit : public HistoryForm, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HistoryLimit, AddRefusesSilentlyOnceFull)
{
    const LimitCase& c = GetParam();
    writeHistory(entries(c.loaded));
    TForm1& f = run();
    ASSERT_EQ(ComboBox1->count(), c.loaded);
    auto add = [&](bool fromMenu) {
        if (fromMenu)
            Addtohistory1->trigger();
        else
            click(ToolButton20);
    };
    add(c.fromMenu);
    EXPECT_EQ(ComboBox1->count(), c.limit);
    // The last loaded entry is #0003E7 or #000063, so finding black at the end proves that the new
    // entry was appended.
    EXPECT_EQ(ComboBox1->itemText(c.limit - 1), "#000000");  // the current colour, black
    add(c.fromMenu);
    EXPECT_EQ(ComboBox1->count(), c.limit);
    add(!c.fromMenu);
    EXPECT_EQ(ComboBox1->count(), c.afterOther);
    // A refused add shows no message; the unchanged count is the only sign of it.
    EXPECT_TRUE(fakes.dialogs.shown.empty());

    f.close();
    // An entry is written on a line of its own with one LF, so counting LFs counts the entries in
    // the file.
    EXPECT_EQ(readHistory().count('\n'), c.afterOther);
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryLimit, ::testing::ValuesIn(kLimits), test_rows::rowName<LimitCase>);

TEST_F(HistoryForm, DeletingEntry1OfFourSurvivesACloseAndARestart)
{
    writeHistory("#AA0000;\r\n#BB0000;\r\n#CC0000;\r\n#DD0000;\r\n");
    run();
    click(ToolButton18);  // nothing selected: nothing goes
    EXPECT_EQ(items().size(), 4);
    // With nothing selected the first click down selects entry 0, and the second selects entry 1.
    click(ToolButton16);
    click(ToolButton16);
    ASSERT_EQ(ComboBox1->currentIndex(), 1);
    click(ToolButton18);
    EXPECT_EQ(items(), (QStringList{"#AA0000", "#CC0000", "#DD0000"}));
    // The index stays 1 although the list got shorter, so the selection now rests on #CC0000.
    EXPECT_EQ(ComboBox1->currentIndex(), 1);  // the entry that took its place
    EXPECT_EQ(code(), "#000000");  // no pick, no refresh

    form->close();
    EXPECT_EQ(readHistory(), QByteArray("#AA0000;\r\n#CC0000;\r\n#DD0000;\r\n"));
    startAgain();
    EXPECT_EQ(items(), (QStringList{"#AA0000", "#CC0000", "#DD0000"}));
    // Goes through a user's pick, unlike the arrow buttons, and so makes the entry the current
    // colour.
    choose(ComboBox1, 1);
    EXPECT_EQ(code(), "#CC0000");  // the swatch and the text moved together
}

TEST_F(HistoryForm, DeletingTheLastEntrySelectsTheNewLastUntilNoneIsLeft)
{
    writeHistory("#AA0000;\r\n#BB0000;\r\n");
    run();
    // Setting the index from code selects the entry without Qt's activated signal, so no colour is
    // picked.
    ComboBox1->setCurrentIndex(1);
    click(ToolButton18);
    EXPECT_EQ(items(), QStringList{"#AA0000"});
    // Index 1 no longer exists after the delete, so the selection falls back to the new last
    // entry, 0.
    EXPECT_EQ(ComboBox1->currentIndex(), 0);
    click(ToolButton18);
    EXPECT_EQ(items(), QStringList{});
    EXPECT_EQ(ComboBox1->currentIndex(), -1);
    // With an empty list and no selection the button must do nothing.
    click(ToolButton18);
    EXPECT_EQ(ComboBox1->count(), 0);
}

TEST_F(HistoryForm, DeleteAllAsksAndOnlyYesEmptiesTheList)
{
    writeHistory("#AA0000;\r\n#BB0000;\r\n");
    writeIni("[Color]\nColor=$00FF901E\n");
    run();
    // One answer for each of the two clicks: first No, which must keep the list, then Yes.
    fakes.dialogs.yesNoAnswers = {false, true};

    click(ToolButton30);
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    // Refers to an element of `shown`, so it is read only before the second click adds another
    // dialog there.
    const platform::FakeDialogs::Shown& asked = fakes.dialogs.shown[0];
    EXPECT_EQ(asked.kind, "yesno");
    EXPECT_EQ(asked.caption, "Удаление списка");
    EXPECT_EQ(asked.text, "Удалить все цвета из истории?");
    EXPECT_EQ(asked.icon, platform::MessageIcon::Error);
    EXPECT_EQ(items(), (QStringList{"#AA0000", "#BB0000"}));

    click(ToolButton30);
    EXPECT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(items(), QStringList{});
    EXPECT_EQ(ComboBox1->currentIndex(), -1);

    // An add after the clearing shows that no old entry is left behind in the history, since the
    // close writes exactly one line.
    click(ToolButton20);  // the new entry is entry 0 and the only one
    EXPECT_EQ(items(), QStringList{"#1E90FF"});
    form->close();
    EXPECT_EQ(readHistory(), QByteArray("#1E90FF;\r\n"));
}

TEST_F(HistoryForm, UpAndDownMoveOnlyTheSelection)
{
    writeHistory("#AA0000;\r\n#BB0000;\r\n#CC0000;\r\n");
    writeIni("[Color]\nColor=$00FF901E\n");
    TForm1& f = run();
    // Qt emits activated for a user's choice and not for an index set in code, so a count of 0
    // shows that the arrows do not act as a pick.
    QSignalSpy activated(ComboBox1, &QComboBox::activated);
    // Up does nothing without a selection and stops at entry 0. Down goes from none to 0, then 1
    // and 2, and from the last entry back to none, after which it starts at 0 again.
    const struct {
        QToolButton* button;
        int selected;
    } steps[] = {
        {ToolButton14, -1}, {ToolButton16, 0}, {ToolButton14, 0},  {ToolButton16, 1}, {ToolButton16, 2},
        {ToolButton14, 1},  {ToolButton16, 2}, {ToolButton16, -1}, {ToolButton16, 0},
    };
    for (const auto& s : steps) {
        click(s.button);
        EXPECT_EQ(ComboBox1->currentIndex(), s.selected) << s.button->toolTip().toStdString();
    }
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(code(), "#1E90FF");
    EXPECT_EQ(f.currentColour(), 0x00FF901Eu);
}

TEST_F(HistoryForm, PickingALowerCaseEntryMakesItCurrentAndTheFileKeepsItsText)
{
    writeHistory("#1e90ff;\r\n#FF0000;\r\n");
    TForm1& f = run();
    EXPECT_EQ(items(), (QStringList{"#1e90ff", "#FF0000"}));
    EXPECT_EQ(ComboBox1->currentIndex(), -1);

    choose(ComboBox1, 0);
    EXPECT_EQ(ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f.currentColour(), 0x00FF901Eu);
    EXPECT_EQ(code(), "#1E90FF");
    // 1E, 90 and FF are 30, 144 and 255: one pick must move the track bars, the edit field, the
    // code and the swatch together.
    EXPECT_EQ(TrackBar1->value(), 30);
    EXPECT_EQ(TrackBar2->value(), 144);
    EXPECT_EQ(TrackBar3->value(), 255);
    EXPECT_EQ(EG->text(), "144");
    EXPECT_EQ(Panel1->Color(), 0x00FF901Eu);

    click(ToolButton20);  // what the user adds is in upper case
    f.close();
    // The loaded entry keeps its lower case, while the added one comes from the current code and
    // is in upper case, although both are the same colour.
    EXPECT_EQ(readHistory(), QByteArray("#1e90ff;\r\n#FF0000;\r\n#1E90FF;\r\n"));
}

TEST_F(HistoryForm, EntriesThatAreNotColoursAreReportedOnceAndTheRestIsLoaded)
{
    writeHistory("#FF0000;\r\n#FFF;\r\n#GG0000;\r\n#00FF00;\r\n");
    TForm1& f = run();
    // Two entries are bad, "#FFF" and "#GG0000", yet only the first is named and only one message
    // appears.
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<QString>{"'$00F;FF' is not a valid integer value"});
    EXPECT_EQ(items(), (QStringList{"#FF0000", "#00FF00"}));
    f.close();
    // The close writes what the history holds, so the rejected lines are gone from the file
    // afterwards.
    EXPECT_EQ(readHistory(), QByteArray("#FF0000;\r\n#00FF00;\r\n"));
}

struct UnwritableCase {
    const char* name;
    const char* folder;  // the program's folder inside the test's
    bool folderAtThePath;  // a folder where tavlin.txt should be
    int messagesAtStart;
};

// A folder at the file's path makes the read fail, which is reported at the start. A missing
// program folder only gives an empty history, so the first message comes at the close.
const UnwritableCase kUnwritable[] = {
    {"FolderWhereTheFileShouldBe", "", true, 1},
    {"ProgramFolderGone", "gone", false, 0},
};

class HistoryUnwritable : public HistoryForm, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(HistoryUnwritable, CloseShowsThePathWritesNoSettingsAndTheWindowCloses)
{
    const UnwritableCase& c = GetParam();
    // Must be set before run(), which reads the files. An empty `folder` stands for the test's own
    // folder.
    fakes.programDir = dir.filePath(QString::fromLatin1(c.folder));
    const QString path = QDir(fakes.programDir).filePath(kTxt);
    const QString message = "Ошибка доступа к файлу " + path;
    if (c.folderAtThePath) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    TForm1& f = run();
    std::vector<QString> expected(static_cast<std::size_t>(c.messagesAtStart), message);
    EXPECT_EQ(fakes.dialogs.errors(), expected);
    EXPECT_EQ(ComboBox1->count(), 0);

    // Gives the history an entry, so the close has something to lose and still must not be held up
    // by the failed write.
    click(ToolButton20);
    QSignalSpy closed(&f, &TForm1::closed);
    f.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(f.isVisible());
    // The close adds exactly one message to those of the start, and the window closes all the
    // same.
    expected.push_back(message);
    EXPECT_EQ(fakes.dialogs.errors(), expected);
    // The history is saved before the settings, and its failure stops the settings from being
    // written.
    EXPECT_FALSE(QFileInfo::exists(QDir(fakes.programDir).filePath(kIni)));
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryUnwritable, ::testing::ValuesIn(kUnwritable),
                         test_rows::rowName<UnwritableCase>);

TEST_F(HistoryForm, ItemsAreDrawnWithTheirSwatchAndText)
{
    writeHistory("#FF0000;\r\n#00FF00;\r\n#0000FF;\r\n");
    run();
    click(ToolButton16);
    click(ToolButton16);  // entry 1 selected

    // The closed box shows the selected entry.
    const QImage box = ComboBox1->grab().toImage();
    const int mid = box.height() / 2;
    // x = 40 lies well inside the swatch, away from its edge and from the text.
    EXPECT_EQ(box.pixelColor(40, mid), QColor(0, 255, 0));

    ComboBox1->showPopup();
    QAbstractItemView* view = ComboBox1->view();
    ASSERT_TRUE(view->isVisible());
    // Taken from the viewport because visualRect gives viewport coordinates. Reading the image at
    // those positions relies on a device pixel ratio of 1.
    const QImage list = view->viewport()->grab().toImage();
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int row = 0; row < 3; ++row) {
        const QRect r = view->visualRect(view->model()->index(row, 0));
        EXPECT_EQ(r.height(), 16);
        EXPECT_EQ(r.top(), 16 * row);
        EXPECT_EQ(list.pixelColor(40, r.top() + 8), colours[row]) << row;
        // This pixel and the next one checked are opposite corners of the swatch, where its black
        // outline runs rather than the fill.
        EXPECT_EQ(list.pixelColor(2, r.top() + 2), QColor(Qt::black)) << row;
        EXPECT_EQ(list.pixelColor(75, r.top() + 14), QColor(Qt::black)) << row;
        // Between the swatch and the text: the item's background, the selection's for entry 1.
        const QColor background = view->palette().color(row == 1 ? QPalette::Highlight : QPalette::Base);
        EXPECT_EQ(list.pixelColor(80, r.top() + 8), background) << row;
        // Looks for one pixel that differs from the background where the text should be, so the
        // check does not depend on the font or its smoothing.
        bool ink = false;
        for (int x = 86; x < 140 && !ink; ++x)
            for (int y = r.top(); y < r.top() + 16 && !ink; ++y)
                ink = list.pixelColor(x, y) != background;
        EXPECT_TRUE(ink) << row;
    }
    ComboBox1->hidePopup();
}

}  // namespace
