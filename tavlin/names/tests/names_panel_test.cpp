// SPDX-License-Identifier: GPL-3.0-or-later
// The group "Цвет по именам" on the main window, with fake platform services.
#include "test_rows.h"
#include "widgets/tests/list_choice.h"
#include "window/tests/form_fixture.h"

#include <QAbstractItemView>
#include <QImage>

using tavlin::TForm1;

namespace {

using test_rows::operator<<;

class NamesForm : public FormFixture {
protected:
    // Null until run() has started the form, so a test calls run() before using it or the helpers
    // below.
    QComboBox* ComboBox4 = nullptr;

    TForm1& run()
    {
        TForm1& f = start();
        ComboBox4 = f.findChild<QComboBox*>(QStringLiteral("ComboBox4"));
        // ASSERT_NE cannot be used here, because it returns without a value and this function must
        // return the form.
        EXPECT_NE(ComboBox4, nullptr);
        return f;
    }
    int indexOf(const char* name) const { return ComboBox4->findText(QLatin1String(name)); }
    void chooseName(const char* name)
    {
        // findText() gives -1 for a missing name. The ASSERT then leaves only this helper, before
        // any choice is made; the calling test goes on.
        const int row = indexOf(name);
        ASSERT_GE(row, 0) << name;
        choose(ComboBox4, row);
        ASSERT_EQ(ComboBox4->currentIndex(), row);
    }
};

TEST_F(NamesForm, ListHoldsThe140NamesWithNothingChosen)
{
    TForm1& f = run();
    EXPECT_EQ(ComboBox4->toolTip(), "Цвет по именам");
    EXPECT_EQ(ComboBox4->geometry(), QRect(2, 16, 192, 22));
    EXPECT_EQ(ComboBox4->parentWidget()->geometry(), QRect(4, 518, 201, 45));
    ASSERT_EQ(ComboBox4->count(), 140);
    EXPECT_EQ(ComboBox4->itemText(0), "aliceblue");
    EXPECT_EQ(ComboBox4->itemText(45), "fuschia");
    EXPECT_EQ(ComboBox4->itemText(139), "yellowgreen");
    EXPECT_EQ(ComboBox4->currentIndex(), -1);
    EXPECT_EQ(code(), "#000000");

    f.close();
    // With no choice made, the close still writes the section, with -1 as the index.
    EXPECT_TRUE(readIni().contains("[ColorName]\nColorName=-1\n"));
}

struct NameCase {
    const char* name;
    const char* colour;
    // Written to the settings as Lang before the form starts, and so selects how the code is
    // shown.
    int notation;
    const char* code;
};

// The two dodgerblue rows show one colour in two byte orders: HTML puts red 1E first, Delphi puts
// blue FF first after a zero byte.
const NameCase kNames[] = {
    {"DodgerblueInHtml", "dodgerblue", 0, "#1E90FF"},
    {"DodgerblueInDelphi", "dodgerblue", 1, "$00FF901E"},
    {"BlackInHlsDec", "black", 7, "160,0,0"},
    {"Darkseagreen", "darkseagreen", 0, "#8FBC8F"},
    {"Fuschia", "fuschia", 0, "#FF00FF"},
    {"Yellowgreen", "yellowgreen", 0, "#9ACD32"},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class NamesChoice : public NamesForm, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamesChoice, MakesTheColourCurrentAndTheCloseWritesTheIndex)
{
    const NameCase& c = GetParam();
    // A colour other than the one chosen, so that the choice shows.
    writeIni("[Color]\nColor=$00123456\nLang=" + QByteArray::number(c.notation) + "\n");
    // The form must start after the settings are written, as start-up is when it reads them.
    TForm1& f = run();
    chooseName(c.colour);
    EXPECT_EQ(code(), QString::fromLatin1(c.code));
    EXPECT_EQ(Panel1->Color(), f.currentColour());
    EXPECT_EQ(ER->text().toInt(), TrackBar1->value());

    f.close();
    const QByteArray line = "[ColorName]\nColorName=" + QByteArray::number(indexOf(c.colour)) + "\n";
    EXPECT_TRUE(readIni().contains(line)) << readIni().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, NamesChoice, ::testing::ValuesIn(kNames), test_rows::rowName<NameCase>);

// Two names may share one colour but keep separate rows, so the saved index still tells cyan, at
// 20, from aqua.
TEST_F(NamesForm, AquaAndCyanGiveTheSameCode)
{
    run();
    chooseName("aqua");
    const QString aqua = code();
    chooseName("cyan");
    EXPECT_EQ(code(), aqua);
    EXPECT_EQ(code(), "#00FFFF");
    EXPECT_EQ(indexOf("cyan"), 20);
}

TEST_F(NamesForm, ItemsAreDrawnWithTheirSwatchAndName)
{
    run();
    // This makes red the current row, so that the popup highlights it, without emitting activated
    // and so without running the choice handler.
    ComboBox4->setCurrentIndex(indexOf("red"));
    ComboBox4->showPopup();
    QAbstractItemView* view = ComboBox4->view();
    ASSERT_TRUE(view->isVisible());
    // Eight items at a time, beside the box (below it, or above where the screen
    // ends), not over it.
    EXPECT_EQ(view->viewport()->height(), 8 * 16);
    const QRect popup(view->window()->mapToGlobal(QPoint(0, 0)), view->window()->size());
    EXPECT_FALSE(popup.contains(ComboBox4->mapToGlobal(ComboBox4->rect().center())));
    const QModelIndex red = view->model()->index(indexOf("red"), 0);
    const QModelIndex before = view->model()->index(indexOf("red") - 1, 0);  // purple
    const QRect r = view->visualRect(red), b = view->visualRect(before);
    // Only the viewport is grabbed below, so both rows must lie inside it for their pixels to
    // exist in the image.
    ASSERT_TRUE(view->viewport()->rect().contains(r));
    ASSERT_TRUE(view->viewport()->rect().contains(b));
    EXPECT_EQ(r.height(), 16);
    EXPECT_EQ(r.top() - b.top(), 16);
    const QImage list = view->viewport()->grab().toImage();
    // Each row is 16 pixels high, so top + 8 is mid-row, and x = 12 falls inside the swatch.
    EXPECT_EQ(list.pixelColor(12, r.top() + 8), QColor(255, 0, 0));
    EXPECT_EQ(list.pixelColor(12, b.top() + 8), QColor(128, 0, 128));
    // Black at (2, 2) and (23, 14) within the row marks opposite corners of the swatch's frame.
    EXPECT_EQ(list.pixelColor(2, r.top() + 2), QColor(Qt::black));
    EXPECT_EQ(list.pixelColor(23, r.top() + 14), QColor(Qt::black));
    // x = 24 is the first pixel right of the frame and shows the row's background: Highlight for
    // red, the current item, and Base for the row before it.
    EXPECT_EQ(list.pixelColor(24, r.top() + 8), view->palette().color(QPalette::Highlight));
    EXPECT_EQ(list.pixelColor(24, b.top() + 8), view->palette().color(QPalette::Base));
    ComboBox4->hidePopup();
}

}  // namespace
