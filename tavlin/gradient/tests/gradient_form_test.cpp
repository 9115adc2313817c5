// SPDX-License-Identifier: GPL-3.0-or-later
// The groups "Градиент" and "Color Mixer" on the main window: their keys read at
// start-up and written at close, the swatch menu's items, and the colours they hand
// to the current colour, read back through the code field.
#include "window/tests/form_fixture.h"

#include "gradient/gradient_panel.h"
#include "mixer/mixer_panel.h"
#include "test_rows.h"
#include "widgets/installed_font.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <memory>

#include <string>
#include <utility>

using tavlin::MixerPreview;
using tavlin::TForm1;

using tavlin::Colour;
using tavlin::MakeColour;

namespace {

using test_rows::operator<<;

// The user opens the list and clicks item `row`.
void choose(QComboBox* box, int row)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(row, 0);
    // The row is scrolled into view before its rectangle is read: visualRect() answers for the
    // current scroll position, so in a long list the click on a row further down would land
    // outside the viewport.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Holds pointers into the form that only run() fills. They are null before it and dangle once the
// form is destroyed, so a test that starts the window twice calls run() twice.
class PanelsForm : public FormFixture {
protected:
    QLineEdit* SpinEdit = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Image5 = nullptr;
    QWidget* Shape7 = nullptr;
    QWidget* Shape4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QSlider* TrackBar5 = nullptr;
    QSlider* TrackBar6 = nullptr;
    QSlider* TrackBar8 = nullptr;
    MixerPreview* StaticText15 = nullptr;

    // Call it after writeIni(), because the start reads the stored keys, and before touching a
    // control. The lookups go by object name, so renaming a control in the window breaks them
    // here.
    TForm1& run()
    {
        TForm1& f = start();
        look(SpinEdit, "SpinEdit");
        look(ComboBox3, "ComboBox3");
        look(Image5, "Image5");
        look(Shape7, "Shape7");
        look(Shape4, "Shape4");
        look(Button1, "Button1");
        look(Button3, "Button3");
        look(TrackBar5, "TrackBar5");
        look(TrackBar6, "TrackBar6");
        look(TrackBar8, "TrackBar8");
        look(StaticText15, "StaticText15");
        return f;
    }
    // T is part of the search: a control that has the name but is not a T comes back null. The
    // failure is recorded by name and the test goes on, so a later use of that pointer can still
    // crash.
    template <class T>
    void look(T*& control, const char* name)
    {
        control = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
    }

    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < ComboBox3->count(); ++i)
            out << ComboBox3->itemText(i);
        return out;
    }
    // Reads the label's own pixmap at mid-height, not the screen, so the black frame that Shape7
    // lays over the strip does not show up at columns 0 and 185.
    QRgb stripPixel(int x) const { return Image5->pixmap().toImage().pixel(x, 20); }
};

TEST_F(PanelsForm, FactoryStartListsBlackAndWhiteAndMixesGrey)
{
    TForm1& f = run();
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(items(), (QStringList{"#000000", "#FFFFFF"}));
    // Filling the list chooses no item, so the start hands no gradient colour to the main window
    // and the current colour stays black.
    EXPECT_EQ(ComboBox3->currentIndex(), -1);
    EXPECT_EQ(stripPixel(0), qRgb(0, 0, 0));
    // The exact share is 255 * 111 / 185 = 153, but the strip paints 152. A change to the painting
    // has to keep this value.
    EXPECT_EQ(stripPixel(111), qRgb(152, 152, 152));
    EXPECT_EQ(stripPixel(185), qRgb(255, 255, 255));
    EXPECT_EQ(GroupBox4->state().start, 0u);
    EXPECT_EQ(GroupBox4->state().end, 0x00FFFFFFu);
    // The mix is the mean of both ends cut to a whole number: (0 + 255) / 2 gives 127, which is
    // 0x7F in each channel.
    EXPECT_EQ(StaticText15->background(), 0x007F7F7Fu);
    EXPECT_EQ(StaticText15->textColour(), 0u);
    EXPECT_EQ(f.currentColour(), 0u);
    EXPECT_EQ(code(), "#000000");
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

TEST_F(PanelsForm, StoredKeysReachBothGroupsAndTheStoredColourStaysCurrent)
{
    // Stored colours keep red in the lowest byte, so $00FF901E appears as #1E90FF in the code
    // field and Left=$000000FF is red. RR, GR and BR are left out to see them come back as 255 at
    // the close.
    writeIni("[Color]\nColor=$00FF901E\n[Gradient]\nLeft=$000000FF\nRight=$00FF0000\nStep=4\n"
             "[Mixer]\nFirst=$00010203\nSecond=$00FFFFFF\nColorFont=$000000FF\nRL=255\nGL=0\nBL=0\n");
    TForm1& f = run();
    EXPECT_EQ(GroupBox1->leftColour(), 0x000000FFu);
    EXPECT_EQ(GroupBox1->rightColour(), 0x00FF0000u);
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("4"));
    // Start-up decomposes before it paints the strip, from the stored colours.
    EXPECT_EQ(items(), (QStringList{"#FF0000", "#AA0055", "#5500AA", "#0000FF"}));
    EXPECT_EQ(ComboBox3->currentIndex(), -1);
    EXPECT_EQ(stripPixel(0), qRgb(255, 0, 0));
    EXPECT_EQ(stripPixel(185), qRgb(0, 0, 255));
    // Green and blue moved from 255: the start colour is its sliders' colour.
    EXPECT_EQ(GroupBox4->state().start, MakeColour(255, 0, 0));
    // The mean of red and the white end: (255 + 255) / 2 = 255, and (0 + 255) / 2 = 127 for green
    // and blue.
    EXPECT_EQ(StaticText15->background(), MakeColour(255, 127, 127));
    EXPECT_EQ(StaticText15->textColour(), 0x000000FFu);
    // The sliders made their colour current; the stored colour came after them.
    EXPECT_EQ(f.currentColour(), 0x00FF901Eu);
    EXPECT_EQ(code(), "#1E90FF");

    ASSERT_TRUE(f.FormClose());
    const QByteArray ini = readIni();
    EXPECT_TRUE(ini.contains("[Gradient]\nLeft=$000000FF\nRight=$00FF0000\nStep=4\n")) << ini.constData();
    // First is saved as red and not as the stored $00010203, since the slider values replaced it
    // during the start.
    EXPECT_TRUE(ini.contains("[Mixer]\nFirst=$000000FF\nSecond=$00FFFFFF\nColorFont=$000000FF\nRL=255\nGL=0\nBL=0\n"
                             "RR=255\nGR=255\nBR=255\n"))
        << ini.constData();
}

TEST_F(PanelsForm, WhatTheUserSetIsSavedAtCloseAndBackAtTheNextStart)
{
    TForm1& f = run();
    fakes.dialogs.colourAnswers.push_back(QColor(0x11, 0x22, 0x33));
    QTest::mouseClick(Button1, Qt::LeftButton);
    // "Разложить" is not pressed after the typing, so the 9 reaches the file from the field alone,
    // while the list still has its two start-up items.
    SpinEdit->setFocus();
    QTest::keyClick(SpinEdit, Qt::Key_Backspace);
    QTest::keyClicks(SpinEdit, QStringLiteral("9"));
    TrackBar5->setValue(40);
    TrackBar8->setValue(60);
    GroupBox4->extcolor2Click(0x00ABCDEF);
    ASSERT_TRUE(f.FormClose());
    const QByteArray ini = readIni();
    // The dialog's #112233 is written as $00332211 because red goes in the lowest byte. In the
    // same way slider 40 becomes First=$00000028 and slider 60 Second=$00FFFF3C.
    EXPECT_TRUE(ini.contains("[Gradient]\nLeft=$00332211\nRight=$00FFFFFF\nStep=9\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("[Mixer]\nFirst=$00000028\nSecond=$00FFFF3C\nColorFont=$00ABCDEF\nRL=40\nGL=0\nBL=0\n"
                             "RR=60\nGR=255\nBR=255\n"))
        << ini.constData();

    // Copied by value before the form goes, because the group it comes from is destroyed with the
    // form and the new one is compared against it.
    const tavlin::MixerState mixer = GroupBox4->state();
    ruler.reset();
    about.reset();
    form.reset();
    run();
    EXPECT_EQ(GroupBox1->leftColour(), 0x00332211u);
    EXPECT_EQ(SpinEdit->text(), QStringLiteral("9"));
    EXPECT_EQ(ComboBox3->count(), 9);
    EXPECT_EQ(GroupBox4->state(), mixer);
}

struct HeldCase {
    const char* name;
    const char* ini;
    const char* step;  // the count field's text
    // Can exceed the count. For 17 colours the step is 255 / 16 cut to 15, and seventeen steps of
    // 15 reach 255 exactly, which makes 18 items. For 255 the step is 1, which makes 256.
    int items;  // listed at start-up
    // In the order RL, GL, BL, RR, GR, BR.
    std::array<int, 6> sliders;
};

class PanelsHeld : public PanelsForm, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(PanelsHeld, StoredValuesOutOfRangeAreHeldByTheirControls)
{
    const HeldCase& c = GetParam();
    writeIni(c.ini);
    run();
    EXPECT_EQ(SpinEdit->text(), QLatin1String(c.step));
    EXPECT_EQ(ComboBox3->count(), c.items);
    const tavlin::MixerSettings saved = GroupBox4->saved();
    EXPECT_EQ(saved.sliders, c.sliders);
    // A bad stored value is replaced silently, unlike a bad count typed into the field, which
    // shows a message.
    EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// A number out of range goes to the nearer limit, while text that is no number gives the factory
// value: 2 for the count, 255 for GR. A leading $ is read as hexadecimal, so $11 is 17.
const HeldCase kHeld[] = {
    {"StepAboveRange", "[Gradient]\nStep=300\n", "255", 256, {0, 0, 0, 255, 255, 255}},
    {"StepZero", "[Gradient]\nStep=0\n", "2", 2, {0, 0, 0, 255, 255, 255}},
    {"StepNotANumber", "[Gradient]\nStep=many\n", "2", 2, {0, 0, 0, 255, 255, 255}},
    {"StepInHex", "[Gradient]\nStep=$11\n", "17", 18, {0, 0, 0, 255, 255, 255}},
    {"SlidersOutOfRange", "[Mixer]\nRL=300\nGL=-1\nBR=1000\nGR=x\n", "2", 2, {255, 0, 0, 255, 255, 255}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PanelsHeld, ::testing::ValuesIn(kHeld), test_rows::rowName<HeldCase>);

TEST_F(PanelsForm, AMixerSliderSetsTheCurrentColourButTheViewsWaitForTheNextRefresh)
{
    TForm1& f = run();
    TrackBar5->setValue(200);
    EXPECT_EQ(f.currentColour(), MakeColour(200, 0, 0));
    EXPECT_EQ(code(), "#000000");
    EXPECT_EQ(Panel1->Color(), 0u);
    EXPECT_EQ(TrackBar1->value(), 0);
    // The next refresh (here the window's activation) shows the slider colour.
    f.FormActivate();
    // 200 is 0xC8, in the red channel.
    EXPECT_EQ(code(), "#C80000");
    EXPECT_EQ(TrackBar1->value(), 200);
}

TEST_F(PanelsForm, UnderTheRefreshGuardAMixerSliderLeavesTheCurrentColour)
{
    TForm1& f = run();
    // A slider moved from the refresh's write of the code field moves while the
    // refresh guard is up.
    bool nested = false;
    // The flag does two jobs: it limits the slider move to the first text change, and it proves to
    // the assertion below that the move happened inside the refresh. Without that proof the test
    // could pass with the guard never tried.
    QObject::connect(EditColor, &QLineEdit::textChanged, EditColor, [&] {
        if (std::exchange(nested, true))
            return;
        TrackBar6->setValue(99);
    });
    f.PickColour(0x00112233);
    ASSERT_TRUE(nested);
    EXPECT_EQ(f.currentColour(), 0x00112233u);
    // The mixer's start colour is left alone too, so under the guard the slider stands at 99 while
    // the state still says black.
    EXPECT_EQ(GroupBox4->state().start, 0u);
    EXPECT_EQ(TrackBar6->value(), 99);
}

struct MenuCase {
    const char* name;  // the item's object name
};

class PanelsMenu : public PanelsForm, public ::testing::WithParamInterface<MenuCase> {};

// The swatch menu's items take the swatch's colour (what the views show), not a
// current colour a mixer slider set behind them.
TEST_P(PanelsMenu, ItemTakesTheSwatchColour)
{
    TForm1& f = run();
    f.PickColour(0x00336699);
    TrackBar8->setValue(0);  // CurrentColor becomes the end colour, #00FFFF
    // The swatch's colour and the current colour must differ here, or the checks below would pass
    // whichever of the two the item took.
    ASSERT_EQ(f.currentColour(), MakeColour(0, 255, 255));
    control<QAction>(GetParam().name)->trigger();
    // A std::string, so that the comparisons below look at the characters and not at pointer
    // values.
    const std::string name = GetParam().name;
    if (name == "N2")
        EXPECT_EQ(GroupBox1->leftColour(), 0x00336699u);
    else if (name == "N3")
        EXPECT_EQ(GroupBox1->rightColour(), 0x00336699u);
    else if (name == "Startcolor1")
        EXPECT_EQ(GroupBox4->state().start, 0x00336699u);
    else if (name == "Endcolor1")
        EXPECT_EQ(GroupBox4->state().end, 0x00336699u);
    else
        EXPECT_EQ(StaticText15->textColour(), 0x00336699u);
    // The field still shows 0x00336699 from PickColour(). A refresh would have replaced it with
    // the current colour, #00FFFF.
    EXPECT_EQ(code(), "#996633") << "no item refreshes";
}

// The last branch of the test takes any name it does not know as the font colour item, so a new
// row needs a branch of its own.
const MenuCase kMenu[] = {
    {"N2"}, {"N3"}, {"Startcolor1"}, {"Endcolor1"}, {"extcolor2"},
};

INSTANTIATE_TEST_SUITE_P(Items, PanelsMenu, ::testing::ValuesIn(kMenu), test_rows::rowName<MenuCase>);

TEST_F(PanelsForm, GroupsHandTheirColoursToTheCodeField)
{
    TForm1& f = run();
    // An item of a decomposition into five.
    SpinEdit->setFocus();
    QTest::keyClick(SpinEdit, Qt::Key_Backspace);
    QTest::keyClicks(SpinEdit, QStringLiteral("5"));
    QTest::mouseClick(Button3, Qt::LeftButton);
    // Five colours from black to white step by 255 / 4 cut to 63, so the item at index 3 is 3 * 63
    // = 189, or 0xBD.
    choose(ComboBox3, 3);
    EXPECT_EQ(code(), "#BDBDBD");
    EXPECT_EQ(f.currentColour(), 0x00BDBDBDu);

    // A release on the strip: the screen's pixel under the pointer.
    fakes.screen.fill(QRect(500, 500, 10, 10), MakeColour(0x12, 0x34, 0x56));
    QTest::mousePress(Shape7, Qt::LeftButton, {}, QPoint(20, 20));
    // The fake pointer is moved away while the release event still carries a point on the strip.
    // The colour found must therefore come from the pointer's place on the screen, not from the
    // event.
    fakes.pointer.pos = QPoint(505, 505);
    QTest::mouseRelease(Shape7, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(code(), "#123456");

    // The left swatch, then the preview's mix.
    QTest::mousePress(Shape4, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Shape4, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(code(), "#000000");
    // The mixer still holds black and white: the picks above changed the current colour but none
    // of its ends.
    QTest::mouseClick(StaticText15, Qt::LeftButton, {}, QPoint(90, 14));
    EXPECT_EQ(code(), "#7F7F7F");
    EXPECT_EQ(Panel1->Color(), 0x007F7F7Fu);
}

TEST_F(PanelsForm, GroupCaptionsAreBoldAndTheControlsKeepTheWindowFont)
{
    run();
    const QString verdana = tavlin::PaintFamily(QStringLiteral("Verdana"));  // or the face installed in its place
    for (QGroupBox* g : {static_cast<QGroupBox*>(GroupBox1), static_cast<QGroupBox*>(GroupBox4)}) {
        EXPECT_EQ(g->font().family(), verdana);
        // The caption reads as the same group drawn with a bold font in the
        // application's own style: pixel for pixel over the caption's rows.
        QGroupBox reference(g->title());
        QFont bold = g->font();
        bold.setBold(true);
        reference.setFont(bold);
        // Held here because setStyle() does not take ownership of the style.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QApplication::style()->name()));
        reference.setStyle(fusion.get());
        reference.setPalette(g->palette());
        reference.resize(g->size());
        // Starts at the full height and is lowered to the topmost visible child, so the compared
        // area holds the caption and no control. Hidden children are skipped, as their geometry
        // would cut the area for nothing.
        int top = g->height();  // the caption's rows: those above every control
        for (const QWidget* c : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(g))
                top = std::min(top, c->geometry().top());
        // Makes sure the area is tall enough to contain the letters, so that the comparison is not
        // made on a sliver without them.
        ASSERT_GE(top, QFontMetrics(bold).ascent());
        const QRect caption(0, 0, g->width(), top);
        // Both grabs are brought to one format, which leaves only the pixels to differ.
        const QImage shown = g->grab(caption).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage boldReference = reference.grab(caption).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, boldReference) << g->title().toStdString();
        // The counter-check: if the plain caption looked the same as the bold one, the equality
        // above would prove nothing.
        reference.setFont(g->font());
        EXPECT_NE(shown, reference.grab(caption).toImage().convertToFormat(QImage::Format_RGB32))
            << "the caption differs from one in the window's font";
    }
    // Child widgets inherit the group's font, so making the whole group bold to get a bold caption
    // would show up here and in the count field.
    EXPECT_FALSE(Button1->font().bold());
    EXPECT_EQ(Button1->font().family(), verdana);
    EXPECT_EQ(Button1->font().pixelSize(), 11);
    EXPECT_FALSE(SpinEdit->font().bold());
    EXPECT_TRUE(StaticText15->textFont().bold());
    EXPECT_EQ(StaticText15->textFont().pixelSize(), 19);
}

}  // namespace
