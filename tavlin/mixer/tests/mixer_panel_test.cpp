// SPDX-License-Identifier: GPL-3.0-or-later
// The group "Color Mixer" on fake platform services: the sliders inside and
// outside the refresh guard, the colours chosen through the shared colour dialog
// and the swatch's menu, the preview and its text colour through the font dialog.
#include "mixer/mixer_panel.h"

#include "fake_services.h"
#include "find_control.h"
#include "test_rows.h"
#include "widgets/colour_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using tavlin::MixerPanel;
using tavlin::MixerPreview;
using tavlin::TColorDialog;

namespace {

using test_rows::operator<<;

using tavlin::Colour;
using tavlin::MakeColour;

constexpr Colour kWhite = 0x00FFFFFF;

// The fake dialogs, recording the whole font each font dialog opened with.
class FontRecordingDialogs final : public platform::IDialogs {
public:
    // Keeps only a reference, so the fake has to outlive this object.
    explicit FontRecordingDialogs(platform::FakeDialogs& fake) : fake_(fake) {}
    std::vector<FontChoice> fontsOffered;

    void error(QWidget* p, const QString& t) override { fake_.error(p, t); }
    void message(QWidget* p, const QString& c, const QString& t, platform::MessageIcon i) override
    {
        fake_.message(p, c, t, i);
    }
    bool askYesNo(QWidget* p, const QString& c, const QString& t, platform::MessageIcon i) override
    {
        return fake_.askYesNo(p, c, t, i);
    }
    std::optional<QColor> chooseColour(QWidget* p, const QColor& c) override { return fake_.chooseColour(p, c); }
    std::optional<FontChoice> chooseFont(QWidget* p, const FontChoice& initial) override
    {
        // Recorded before the fake answers, so an opening that is then cancelled is in the list as
        // well.
        fontsOffered.push_back(initial);
        return fake_.chooseFont(p, initial);
    }
    bool openUrl(const QUrl& u) override { return fake_.openUrl(u); }
    int showModal(QDialog& d) override { return fake_.showModal(d); }

private:
    platform::FakeDialogs& fake_;
};

// Declaration order matters here: the dialogs are built on fakes, so fakes comes first.
// Destruction runs the other way, so form goes before them and deletes the panel while the dialogs
// it refers to still exist.
class MixerTest : public ::testing::Test {
protected:
    platform::FakeServices fakes;
    FontRecordingDialogs dialogs{fakes.dialogs};
    TColorDialog ColorDialog1{fakes.dialogs};
    QWidget form;
    // A child of form, which deletes it; the control pointers below belong to the panel in turn.
    MixerPanel* panel = nullptr;
    std::vector<Colour> chosen;  // colourChosen: the current colour and a refresh
    std::vector<Colour> current;  // currentColourSet: the current colour only

    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QWidget* Shape5 = nullptr;
    QWidget* Shape19 = nullptr;
    std::array<QSlider*, 3> start{};  // TrackBar5, 6, 7
    std::array<QSlider*, 3> end{};  // TrackBar8, 9, 10
    MixerPreview* StaticText15 = nullptr;
    QMenu* PopupMenu = nullptr;

    void SetUp() override
    {
        form.resize(410, 597);
        panel = new MixerPanel(&form, dialogs, ColorDialog1);
        // The two signals go into separate lists because they ask different things of the main
        // window; a test can then show that a colour came without a refresh, or with one.
        QObject::connect(panel, &MixerPanel::colourChosen, [this](Colour c) { chosen.push_back(c); });
        QObject::connect(panel, &MixerPanel::currentColourSet, [this](Colour c) { current.push_back(c); });
        find(Button5, "Button5");
        find(Button6, "Button6");
        find(Shape5, "Shape5");
        find(Shape19, "Shape19");
        const char* names[6] = {"TrackBar5", "TrackBar6", "TrackBar7", "TrackBar8", "TrackBar9", "TrackBar10"};
        for (int i = 0; i < 3; ++i) {
            find(start[std::size_t(i)], names[i]);
            find(end[std::size_t(i)], names[i + 3]);
        }
        find(StaticText15, "StaticText15");
        find(PopupMenu, "PopupMenu");
        form.show();
        form.activateWindow();
        // Key presses are sent to a slider in one of the tests, so the window has to be active
        // before a test body starts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <class T>
    void find(T*& control, const char* name)
    {
        testsupport::findControl(*panel, control, name);
    }

    // The factory start: black to white, mix #7F7F7F.
    void startFactory() { panel->load({}); }

    // Converted to RGB32 so that pixels carry full alpha and compare equal to values made with
    // qRgb.
    QImage shown() const { return panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A Colour has blue in its high byte and QRgb has red there, so the channels are taken apart
    // and put together again; comparing the raw numbers would swap red and blue.
    static QRgb rgb(Colour c) { return qRgb(tavlin::Red(c), tavlin::Green(c), tavlin::Blue(c)); }
    // The swatches are direct children of the panel, so their geometry is in the same coordinates
    // as the grabbed picture. The centre stays clear of the outline.
    QRgb inside(QWidget* w) const { return shown().pixel(w->geometry().center()); }

    std::array<int, 3> positions(const std::array<QSlider*, 3>& s) const
    {
        return {s[0]->value(), s[1]->value(), s[2]->value()};
    }
    // The views agree with the state: swatches, preview, sliders.
    void expectShown(Colour startColour, Colour endColour, Colour mix)
    {
        // The expected colours are checked against the state first, then against the pixels on
        // screen, so a state that was updated but not shown fails too.
        EXPECT_EQ(panel->state().start, startColour);
        EXPECT_EQ(panel->state().end, endColour);
        EXPECT_EQ(panel->state().mix, mix);
        EXPECT_EQ(StaticText15->background(), mix);
        EXPECT_EQ(inside(Shape5), rgb(startColour));
        EXPECT_EQ(inside(Shape19), rgb(endColour));
        // Compared with the state and not with fixed numbers: a guarded slider may differ from its
        // side's colour but must not differ from the state.
        EXPECT_EQ(positions(start), panel->state().startSliders);
        EXPECT_EQ(positions(end), panel->state().endSliders);
    }
};

TEST_F(MixerTest, ControlsSitWhereTheGroupHasThem)
{
    EXPECT_EQ(panel->title(), QStringLiteral("Color Mixer"));
    EXPECT_EQ(panel->geometry(), QRect(210, 411, 198, 153));
    EXPECT_EQ(Button5->geometry(), QRect(21, 14, 84, 22));
    EXPECT_EQ(Button5->text(), QStringLiteral("Начальный"));
    EXPECT_EQ(Button6->geometry(), QRect(108, 14, 84, 22));
    EXPECT_EQ(Button6->text(), QStringLiteral("Конечный"));
    EXPECT_EQ(Shape5->geometry(), QRect(21, 38, 84, 20));
    EXPECT_EQ(Shape19->geometry(), QRect(108, 38, 84, 20));
    const int rows[3] = {62, 84, 104};
    for (int i = 0; i < 3; ++i) {
        // The first of each pair is the slider, the second its column: 17 for the start side, 104
        // for the end side.
        for (auto [s, x] : {std::pair{start[std::size_t(i)], 17}, {end[std::size_t(i)], 104}}) {
            EXPECT_EQ(s->geometry(), QRect(x, rows[i], 92, 12)) << s->objectName().toStdString();
            EXPECT_EQ(s->minimum(), 0);
            EXPECT_EQ(s->maximum(), 255);
            // No settings are loaded yet, so the sliders show the state's initial 255.
            EXPECT_EQ(s->value(), 255);
            EXPECT_EQ(s->orientation(), Qt::Horizontal);
        }
    }
    const std::pair<const char*, QPoint> labels[] = {
        {"StaticText7", {6, 58}}, {"StaticText6", {6, 80}}, {"StaticText5", {6, 102}}};
    const char* texts[] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        auto* l = panel->findChild<QLabel*>(QLatin1String(labels[i].first));
        // Stops the test on a missing label, as the next lines read through the pointer.
        ASSERT_NE(l, nullptr) << labels[i].first;
        EXPECT_EQ(l->pos(), labels[i].second);
        EXPECT_EQ(l->text(), QLatin1String(texts[i]));
    }
    EXPECT_EQ(StaticText15->geometry(), QRect(6, 122, 186, 28));
    EXPECT_EQ(StaticText15->text(), QStringLiteral("Текст"));
    EXPECT_EQ(StaticText15->textFont().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(StaticText15->textFont().pixelSize(), 19);
    EXPECT_TRUE(StaticText15->textFont().bold());
    EXPECT_EQ(StaticText15->background(), kWhite);
    EXPECT_EQ(StaticText15->textColour(), 0u);
    for (QWidget* w : {Shape5, Shape19, static_cast<QWidget*>(StaticText15)})
        EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor) << w->objectName().toStdString();
    ASSERT_EQ(PopupMenu->actions().size(), 1);
    EXPECT_EQ(PopupMenu->actions()[0]->text(), QStringLiteral("Цвет текста"));
}

TEST_F(MixerTest, FactoryStartMixesBlackAndWhiteToGrey7F)
{
    // Default settings move the three start sliders from 255 to 0, and the last of these moves
    // makes the mix. The end sliders are already at 255 and do not move. load returns its colour
    // without a signal, so both lists stay empty for the test that follows.
    startFactory();
    // Each channel is (0 + 255) / 2 = 127, which is 0x7F.
    expectShown(0, kWhite, 0x007F7F7F);
    EXPECT_EQ(positions(start), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(positions(end), (std::array<int, 3>{255, 255, 255}));
    // "Текст" in black, centred on the grey.
    const QImage preview = StaticText15->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // One pixel in from two opposite corners of the 186 x 28 preview, where the centred word does
    // not reach.
    EXPECT_EQ(preview.pixel(1, 1), qRgb(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(preview.pixel(184, 26), qRgb(0x7F, 0x7F, 0x7F));
    // The bounds start at the opposite edges, so the first black pixel found sets both of them.
    int ink = 0, left = 186, right = -1;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (preview.pixel(x, y) == qRgb(0, 0, 0)) {
                // Only fully black pixels count; the blended ones at the edges of the letters are
                // left out.
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(ink, 100) << "the word is drawn in the text colour";
    // 93 is half of the width 186; the tolerance allows for uneven space around the letters.
    EXPECT_LT(std::abs((left + right) / 2 - 93), 4) << "and centred: " << left << ".." << right;
}

TEST_F(MixerTest, ASliderOutsideTheGuardMakesItsColourCurrentWithoutARefresh)
{
    startFactory();
    // setValue emits valueChanged just as a move by hand does, so the panel's handler runs.
    start[0]->setValue(200);  // red of the start colour
    EXPECT_EQ(current, std::vector<Colour>{MakeColour(200, 0, 0)});
    EXPECT_TRUE(chosen.empty()) << "no refresh";
    // Red is (200 + 255) / 2 = 227.5, cut to 227; green and blue are 255 / 2, cut to 127.
    expectShown(MakeColour(200, 0, 0), kWhite, MakeColour(227, 127, 127));

    // Home takes a slider to its minimum, and with it the blue of the white end colour goes to 0.
    QTest::keyClick(end[2], Qt::Key_Home);  // blue of the end colour to 0, by its key
    EXPECT_EQ(current.back(), MakeColour(255, 255, 0));
    // The start colour's red is still in the mix at 227, and blue is now (0 + 0) / 2.
    expectShown(MakeColour(200, 0, 0), MakeColour(255, 255, 0), MakeColour(227, 127, 0));
}

TEST_F(MixerTest, AGuardedSliderMovesAloneAndTheNextMoveTakesItIn)
{
    startFactory();
    // With the guard up the state takes the positions in but leaves colours and mix alone, and no
    // signal goes out.
    panel->setRefreshGuard(true);
    start[1]->setValue(100);
    end[0]->setValue(50);
    panel->setRefreshGuard(false);
    EXPECT_TRUE(current.empty());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(start[1]->value(), 100);
    // Passes although two sliders have moved: the colours are the old ones, while the positions
    // agree with the state's.
    expectShown(0, kWhite, 0x007F7F7F);

    start[2]->setValue(30);
    // Green 100 comes from the guarded move; it joins in now because the colour is rebuilt from
    // the side's three positions.
    EXPECT_EQ(current, std::vector<Colour>{MakeColour(0, 100, 30)});
    // The mix is 255 / 2 = 127, (100 + 255) / 2 = 177 and (30 + 255) / 2 = 142. The end colour is
    // still white although its red slider stands at 50, as no end slider has moved since the guard
    // fell.
    expectShown(MakeColour(0, 100, 30), kWhite, MakeColour(127, 177, 142));
}

TEST_F(MixerTest, ASliderSetToItsOwnPositionChangesNothing)
{
    startFactory();
    // QSlider emits valueChanged only for a new value, so the handler is not reached.
    start[0]->setValue(0);
    end[0]->setValue(255);
    EXPECT_TRUE(current.empty());
    expectShown(0, kWhite, 0x007F7F7F);
}

struct ChoiceCase {
    const char* name;
    bool endSide;
    bool dialog;  // through Button5/Button6, else the swatch menu's item
};

// Adds the parameter to the existing fixture through WithParamInterface, so MixerTest itself stays
// usable with TEST_F.
class MixerChoice : public MixerTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    void choose(Colour c)
    {
        if (GetParam().dialog) {
            // The answer has to be queued before the click, because the click opens the dialog and
            // takes its answer before it returns.
            fakes.dialogs.colourAnswers.push_back(QColor(tavlin::Red(c), tavlin::Green(c), tavlin::Blue(c)));
            QTest::mouseClick(GetParam().endSide ? Button6 : Button5, Qt::LeftButton);
        } else if (GetParam().endSide) {
            // The panel's own menu has only the text colour item, so the swatch menu's choice is
            // made by calling the handler.
            panel->Endcolor1Click(c);
        } else {
            panel->Startcolor1Click(c);
        }
    }
};

TEST_P(MixerChoice, SetsTheSideItsSlidersAndTheMix)
{
    startFactory();
    // Three different channel values, so that a swap of red and blue would show up.
    const Colour c = MakeColour(0x1E, 0x90, 0xFF);
    choose(c);
    if (GetParam().endSide) {
        // Halves against black, cut down: 0x1E gives 0x0F, 0x90 gives 0x48 and 0xFF gives 0x7F.
        expectShown(0, c, MakeColour(0x0F, 0x48, 0x7F));
        EXPECT_EQ(positions(end), (std::array<int, 3>{0x1E, 0x90, 0xFF}));
        // Red and green moved (blue was 255 already): the last moved slider's colour.
        EXPECT_EQ(current, std::vector<Colour>{c});
    } else {
        // Against white: (30 + 255) / 2 = 142 = 0x8E and (144 + 255) / 2 = 199 = 0xC7, while blue
        // stays at 0xFF.
        expectShown(c, kWhite, MakeColour(0x8E, 0xC7, 0xFF));
        EXPECT_EQ(positions(start), (std::array<int, 3>{0x1E, 0x90, 0xFF}));
        // All three sliders moved, yet there is one signal, with the finished colour and not the
        // steps on the way.
        EXPECT_EQ(current, std::vector<Colour>{c});
    }
    EXPECT_EQ(StaticText15->textColour(), 0u) << "a mixer colour never changes the text colour";
    EXPECT_TRUE(chosen.empty());
}

TEST_P(MixerChoice, AColourEqualToTheSlidersMovesNoneAndSetsNoCurrentColour)
{
    startFactory();
    // These are the colours the factory start gave to each side, so every channel meets a slider
    // that is already there.
    choose(GetParam().endSide ? kWhite : 0);
    EXPECT_TRUE(current.empty());
    expectShown(0, kWhite, 0x007F7F7F);
}

const ChoiceCase kChoices[] = {
    {"StartByButton5", false, true},
    {"EndByButton6", true, true},
    {"StartBySwatchMenu", false, false},
    {"EndBySwatchMenu", true, false},
};

INSTANTIATE_TEST_SUITE_P(Ways, MixerChoice, ::testing::ValuesIn(kChoices), test_rows::rowName<ChoiceCase>);

TEST_F(MixerTest, ACancelledColourDialogChangesNothing)
{
    startFactory();
    // Set to a colour neither side has, so taking it over after a cancel would be seen.
    ColorDialog1.Color = MakeColour(10, 20, 30);  // confirmed earlier by another user of it
    // No answer is queued, which the fake treats as a cancel.
    QTest::mouseClick(Button5, Qt::LeftButton);
    QTest::mouseClick(Button6, Qt::LeftButton);
    ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(fakes.dialogs.shown[0].kind, QStringLiteral("colour"));
    EXPECT_EQ(fakes.dialogs.shown[0].initialColour, QColor(10, 20, 30));
    EXPECT_TRUE(current.empty());
    expectShown(0, kWhite, 0x007F7F7F);
    EXPECT_EQ(ColorDialog1.Color, MakeColour(10, 20, 30));
}

TEST_F(MixerTest, TheDialogOpensWithTheColourLastConfirmedInIt)
{
    startFactory();
    // A single answer serves the first click; the second dialog is cancelled, but the colour it
    // opened with is recorded all the same.
    fakes.dialogs.colourAnswers = {QColor(255, 0, 0)};
    QTest::mouseClick(Button5, Qt::LeftButton);
    QTest::mouseClick(Button6, Qt::LeftButton);
    ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(fakes.dialogs.shown[0].initialColour, QColor(Qt::black));
    EXPECT_EQ(fakes.dialogs.shown[1].initialColour, QColor(255, 0, 0));
}

TEST_F(MixerTest, SwatchesAndThePreviewHandTheirColoursOver)
{
    startFactory();
    // Gives the start side a colour of its own, so that the three colours handed over below are
    // all different.
    panel->Startcolor1Click(MakeColour(200, 0, 0));
    // The choice above moved the red slider and so emitted a colour, which would spoil the check
    // at the end.
    current.clear();
    // Released wherever the pointer went after the press.
    QTest::mousePress(Shape5, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Shape5, Qt::LeftButton, {}, QPoint(-40, 300));
    QTest::mousePress(Shape19, Qt::RightButton, {}, QPoint(5, 5));
    // The right button hands the swatch's colour over as well.
    QTest::mouseRelease(Shape19, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(StaticText15, Qt::LeftButton, {}, QPoint(90, 14));
    // In the order of the releases: start, end, then the mix with red (200 + 255) / 2 = 227.
    EXPECT_EQ(chosen, (std::vector<Colour>{MakeColour(200, 0, 0), kWhite, MakeColour(227, 127, 127)}));
    EXPECT_TRUE(current.empty());
}

TEST_F(MixerTest, APressOnThePreviewReleasedOutsideItIsNoClick)
{
    startFactory();
    QTest::mousePress(StaticText15, Qt::LeftButton, {}, QPoint(90, 14));
    // The preview is 28 pixels high, so y = 60 lies below it.
    QTest::mouseRelease(StaticText15, Qt::LeftButton, {}, QPoint(90, 60));
    // A right button press leaves the pressed flag unset, so its release is no click either.
    QTest::mouseClick(StaticText15, Qt::RightButton, {}, QPoint(90, 14));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(MixerTest, RightClickOnThePreviewOpensItsMenu)
{
    startFactory();
    // Carries a local and a global position; the menu is placed by the global one.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 10), StaticText15->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(StaticText15, &e);
    // popup() does not wait for the menu to close, so the test waits until it is visible before
    // reading its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupMenu->isVisible(); }, 1000));
    EXPECT_EQ(PopupMenu->pos(), StaticText15->mapToGlobal(QPoint(20, 10)));
    PopupMenu->hide();
    EXPECT_TRUE(chosen.empty());
}

TEST_F(MixerTest, TextColourFromTheFontDialogTakesOnlyItsColour)
{
    startFactory();
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(30);
    courier.setItalic(true);
    // The first opening is confirmed with this font and colour, the second is cancelled.
    fakes.dialogs.fontAnswers = {platform::IDialogs::FontChoice{courier, QColor(0, 0, 255)}, std::nullopt};
    PopupMenu->actions()[0]->trigger();  // the menu's item "Цвет текста"

    ASSERT_EQ(dialogs.fontsOffered.size(), 1u);
    const platform::IDialogs::FontChoice& first = dialogs.fontsOffered[0];
    EXPECT_EQ(first.font.family(), QStringLiteral("Verdana"));
    EXPECT_EQ(first.font.pixelSize(), 19);
    // The dialog starts from a regular font although the preview draws in bold; the two fonts are
    // kept apart.
    EXPECT_FALSE(first.font.bold());
    EXPECT_FALSE(first.font.italic());
    EXPECT_EQ(first.colour, QColor(Qt::black)) << "never preset from the preview";
    EXPECT_EQ(StaticText15->textColour(), MakeColour(0, 0, 255));
    EXPECT_EQ(StaticText15->textFont().family(), QStringLiteral("Verdana"));
    // The 30 pixel italic font confirmed in the dialog must not reach the preview.
    EXPECT_EQ(StaticText15->textFont().pixelSize(), 19);
    EXPECT_TRUE(StaticText15->textFont().bold());
    EXPECT_FALSE(StaticText15->textFont().italic());
    expectShown(0, kWhite, 0x007F7F7F);
    EXPECT_TRUE(current.empty());
    EXPECT_TRUE(chosen.empty());

    // Opened again, it shows what was confirmed in it; a cancel changes nothing.
    PopupMenu->actions()[0]->trigger();
    ASSERT_EQ(dialogs.fontsOffered.size(), 2u);
    EXPECT_EQ(dialogs.fontsOffered[1].font.family(), QStringLiteral("Courier"));
    EXPECT_EQ(dialogs.fontsOffered[1].colour, QColor(0, 0, 255));
    EXPECT_EQ(StaticText15->textColour(), MakeColour(0, 0, 255));

    // The preview draws the word in the new colour.
    const QImage preview = StaticText15->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int blue = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            blue += preview.pixel(x, y) == qRgb(0, 0, 255);
    // Only pixels in the exact text colour count, so this fails if the word were still drawn in
    // black.
    EXPECT_GT(blue, 100);
}

TEST_F(MixerTest, TextColourFromTheSwatchMenuLeavesTheMixAlone)
{
    startFactory();
    // The top byte is set on purpose, to show that the text colour is stored without being cut to
    // its three channels.
    panel->extcolor2Click(0x01123456);
    EXPECT_EQ(StaticText15->textColour(), 0x01123456u);
    EXPECT_EQ(panel->saved().colorFont, 0x01123456u) << "saved whole";
    expectShown(0, kWhite, 0x007F7F7F);
    EXPECT_TRUE(current.empty());
}

TEST_F(MixerTest, StoredSlidersAreHeldAndRebuildTheirSide)
{
    tavlin::MixerSettings stored;
    // Does not agree with the stored sliders, so the test can tell which of the two wins.
    stored.first = 0x00000080;
    stored.second = 0x00123456;
    stored.colorFont = 0x000000FF;
    // 300 is held to 255, where the slider already stands, so red does not move; -5 is held to 0,
    // so green is the one slider that moves. That single move replaces the stored start colour
    // with that of the sliders, (255, 0, 255).
    stored.sliders = {300, -5, 255, 255, 255, 255};
    const auto c = panel->load(stored);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, MakeColour(255, 0, 255));
    EXPECT_EQ(positions(start), (std::array<int, 3>{255, 0, 255}));
    // The end sliders stayed at 255: the stored end colour stands, and the mix was
    // made by the start side's moves.
    expectShown(MakeColour(255, 0, 255), 0x00123456, MakeColour(0xAA, 0x1A, 0x88));
    EXPECT_EQ(StaticText15->textColour(), 0x000000FFu);
    const tavlin::MixerSettings saved = panel->saved();
    EXPECT_EQ(saved.first, MakeColour(255, 0, 255));
    EXPECT_EQ(saved.second, 0x00123456u);
    // The held positions are saved, so 300 and -5 do not come back at the next load.
    EXPECT_EQ(saved.sliders, (std::array<int, 6>{255, 0, 255, 255, 255, 255}));
}

}  // namespace
