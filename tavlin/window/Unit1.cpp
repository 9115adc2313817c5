// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"

#include "colour/colour_group.h"
#include "colour/notations.h"
#include "gradient/gradient_panel.h"
#include "history/history_panel.h"
#include "mixer/mixer_panel.h"
#include "names/names_panel.h"
#include "palette/palette_panel.h"
#include "pick/magnifier.h"
#include "ruler/uRuler.h"
#include "widgets/group_frame_style.h"
#include "widgets/installed_font.h"
#include "window/Unit2.h"
#include "window/about_info.h"
#include "window/edge_snap.h"
#include "window/tool_bar.h"
#include "window/toolbar_icons.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <utility>
#include <vector>

namespace tavlin {

namespace {

// The ruler's settings as it stands, but its place the stored one where the
// window system places windows itself (a Wayland compositor): a place it chose
// is not one the user gave.
RulerSettings rulerToSave(const TFormRuler& ruler, const RulerSettings& stored, const platform::IPlacement& placement)
{
    // Everything but the place is taken from the live window in either case.
    RulerSettings r = ruler.rulerSettings();
    if (!placement.placesAreOwn()) {
        r.top = stored.top;
        r.left = stored.left;
    }
    return r;
}

}  // namespace

// Builds the controls and connects them, but reads no settings: FormCreate does that afterwards.
// ColorDialog1 is declared before services_ and so is initialised first, which is why it takes its
// dialogs from the parameter and not from the member.
TForm1::TForm1(platform::Services services, const SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ColorDialog1(services.dialogs), services_(services), store_(store)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(about::Title());
    setWindowIcon(icons::Program());
    setFixedSize(410, 597);
    QFont verdana(PaintFamily(QStringLiteral("Verdana")));
    // The size is in pixels, like the fixed window size and the tool bar's rectangle, so the text
    // keeps its proportion to them.
    verdana.setPixelSize(11);
    setFont(verdana);

    // Main tool bar.
    ToolBar1 = MakeToolBar(this, QRect(4, 566, 405, 30), 60,
                           {&ToolButton1, &ToolButton4, &ToolButton21, &ToolButton28, &ToolButton23, &ToolButton25});
    // MakeToolBar was given the addresses of the six button pointers; they must be set before this
    // point, as the lines below use them.
    ToolButton1->setText(QStringLiteral("Zoom"));
    ToolButton1->setToolTip(QStringLiteral("Лупа"));
    ToolButton1->setIcon(icons::Magnifier());
    ToolButton4->setToolTip(QStringLiteral("Стандартная палитра"));
    ToolButton4->setIcon(icons::Palette());
    ToolButton21->setToolTip(QStringLiteral("Пипетка"));
    ToolButton21->setIcon(icons::Eyedropper());
    ToolButton28->setToolTip(QStringLiteral("Линейка"));
    ToolButton28->setIcon(icons::Ruler());
    ToolButton28->setCheckable(true);
    ToolButton23->setToolTip(QStringLiteral("Поверх всех"));
    ToolButton23->setIcon(icons::Pin());
    ToolButton23->setCheckable(true);
    ToolButton25->setToolTip(QStringLiteral("О программе ") + about::Title());
    ToolButton25->setIcon(icons::Info());
    // Buttons that show only an icon have no text for a screen reader, so their tooltip becomes
    // the accessible name. This has to come after the texts and tooltips are set.
    for (QToolButton* b : {ToolButton1, ToolButton4, ToolButton21, ToolButton28, ToolButton23, ToolButton25})
        b->setAccessibleName(b->text().isEmpty() ? b->toolTip() : b->text());

    // The magnifier and the palette panel report a colour through this callback; the other groups
    // do it through signals connected below. Both ways end in PickColour.
    auto pick = [this](Colour c) { PickColour(c); };
    magnifier_ = new Magnifier(this, services_, ToolButton1, ToolButton21, pick);
    // A function rather than a value, so that each call gives the colour current at that moment.
    magnifier_->setCurrentColour([this] { return CurrentColor; });
    GroupBox2 = new PalettePanel(this, services_, pick);

    GroupBoxColour = new ColourGroup(this, services_.dialogs);

    GroupBox1 = new GradientPanel(this, services_, ColorDialog1);
    GroupBox4 = new MixerPanel(this, services_.dialogs, ColorDialog1);
    GroupBoxHistory = new HistoryPanel(this, services_.dialogs, store_.folder());
    GroupBoxNames = new NamesPanel(this);
    // The casts give the list one element type, since the panels are of different classes. The
    // style is set on each group because a widget's style does not reach its children.
    for (QGroupBox* g : {static_cast<QGroupBox*>(GroupBox2), static_cast<QGroupBox*>(GroupBoxColour),
                         static_cast<QGroupBox*>(GroupBox1), static_cast<QGroupBox*>(GroupBox4),
                         static_cast<QGroupBox*>(GroupBoxHistory), static_cast<QGroupBox*>(GroupBoxNames)}) {
        g->setStyle(GroupFrameStyle());  // with bold captions
    }

    // The swatch's menu: its items now, the menu itself at its first opening.
    N1 = new QAction(QStringLiteral("Градиент"), this);
    // The window owns the actions, so they can be named and connected here although the menu that
    // shows them does not exist yet.
    N2 = new QAction(QStringLiteral("Левый цвет"), this);
    N3 = new QAction(QStringLiteral("Правый цвет"), this);
    ColorMixer1 = new QAction(QStringLiteral("Color Mixer"), this);
    Startcolor1 = new QAction(QStringLiteral("Начальный цвет"), this);
    Endcolor1 = new QAction(QStringLiteral("Конечный цвет"), this);
    extcolor2 = new QAction(QStringLiteral("Цвет текста"), this);
    Addtohistory1 = new QAction(QStringLiteral("Добавить в историю"), this);
    Invertcolor1 = new QAction(QStringLiteral("Инвертировать цвет"), this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    const std::pair<QObject*, const char*> named[] = {{ToolButton1, "ToolButton1"},
                                                      {ToolButton4, "ToolButton4"},
                                                      {ToolButton21, "ToolButton21"},
                                                      {ToolButton28, "ToolButton28"},
                                                      {ToolButton23, "ToolButton23"},
                                                      {ToolButton25, "ToolButton25"},
                                                      {N1, "N1"},
                                                      {N2, "N2"},
                                                      {N3, "N3"},
                                                      {ColorMixer1, "ColorMixer1"},
                                                      {Startcolor1, "Startcolor1"},
                                                      {Endcolor1, "Endcolor1"},
                                                      {extcolor2, "extcolor2"},
                                                      {Addtohistory1, "Addtohistory1"},
                                                      {Invertcolor1, "Invertcolor1"}};
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));

    // Wiring.
    connect(GroupBoxColour, &ColourGroup::colourChosen, this, &TForm1::PickColour);
    connect(GroupBoxColour, &ColourGroup::refreshRequested, this, &TForm1::RefreshColor);
    // QMenu::popup takes a global position, so the signal has to carry one. It returns at once,
    // without waiting for a choice.
    connect(GroupBoxColour, &ColourGroup::swatchMenuRequested, this,
            [this](const QPoint& at) { SwatchMenu()->popup(at); });
    connect(Invertcolor1, &QAction::triggered, GroupBoxColour, &ColourGroup::Invertcolor1Click);
    connect(GroupBox1, &GradientPanel::colourChosen, this, &TForm1::PickColour);
    // The swatch's colour is read when the item is triggered, not when the connection is made. It
    // is the swatch's own colour, which need not be CurrentColor. The mixer's three items below
    // work the same way.
    connect(N2, &QAction::triggered, this, [this] { GroupBox1->N2Click(GroupBoxColour->swatchColour()); });
    connect(N3, &QAction::triggered, this, [this] { GroupBox1->N3Click(GroupBoxColour->swatchColour()); });
    connect(GroupBox4, &MixerPanel::colourChosen, this, &TForm1::PickColour);
    // Unlike colourChosen, this only stores the colour and tells the history; the colour group is
    // not refreshed.
    connect(GroupBox4, &MixerPanel::currentColourSet, this, &TForm1::setCurrentColor);
    connect(Startcolor1, &QAction::triggered, this,
            [this] { GroupBox4->Startcolor1Click(GroupBoxColour->swatchColour()); });
    connect(Endcolor1, &QAction::triggered, this,
            [this] { GroupBox4->Endcolor1Click(GroupBoxColour->swatchColour()); });
    connect(extcolor2, &QAction::triggered, this,
            [this] { GroupBox4->extcolor2Click(GroupBoxColour->swatchColour()); });
    connect(GroupBoxHistory, &HistoryPanel::colourChosen, this, &TForm1::PickColour);
    connect(Addtohistory1, &QAction::triggered, GroupBoxHistory, &HistoryPanel::Addtohistory1Click);
    connect(GroupBoxNames, &NamesPanel::colourChosen, this, &TForm1::PickColour);
    // ToolButton1 and ToolButton21 are not connected here, as they were handed to the magnifier.
    connect(ToolButton4, &QToolButton::clicked, this, &TForm1::ToolButton4Click);
    connect(ToolButton23, &QToolButton::clicked, this, &TForm1::ToolButton23Click);
    connect(ToolButton25, &QToolButton::clicked, this, &TForm1::ToolButton25Click);
    connect(ToolButton28, &QToolButton::clicked, this, &TForm1::ToolButton28Click);
}

TForm1::~TForm1() = default;

// Later calls return the same menu, so a submenu is attached to N1 and ColorMixer1 just once.
QMenu* TForm1::SwatchMenu()
{
    if (PopupMenu1)
        return PopupMenu1;
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The submenus are children of PopupMenu1 and are deleted with it. QAction::setMenu takes no
    // ownership, so they need that parent.
    auto* gradient = new QMenu(PopupMenu1);
    gradient->addActions({N2, N3});
    N1->setMenu(gradient);
    auto* mixer = new QMenu(PopupMenu1);
    mixer->addActions({Startcolor1, Endcolor1, extcolor2});
    ColorMixer1->setMenu(mixer);
    PopupMenu1->addActions({N1, ColorMixer1, Addtohistory1, Invertcolor1});
    return PopupMenu1;
}

// Either pointer may be null. Without a ruler, ToolButton28 still switches its state but has no
// window to show.
void TForm1::attach(TForm2* about, TFormRuler* ruler)
{
    about_ = about;
    ruler_ = ruler;
    if (ruler_)
        connect(ruler_, &TFormRuler::closeCommand, this, &TForm1::RulerClosed);
}

// Runs in a fixed order: load the settings, hand them to the groups, place the window, then
// refresh and apply what depends on them.
void TForm1::FormCreate()
{
    GroupBoxNames->FillColorNames();
    std::vector<QString> errors;
    const Settings s = store_.load(&errors);
    // Each problem found while loading gets its own message, and start-up then goes on with the
    // settings that load returned.
    for (const QString& e : errors)
        services_.dialogs.error(this, e);
    // FormClose starts from this copy, so a key that it does not overwrite is written back as it
    // was read.
    kept_ = s;

    magnifier_->setZoom(s.zoom);
    GroupBoxColour->setNotation(s.lang);
    GroupBox1->setStored(s.gradientLeft, s.gradientRight, s.gradientStep);
    // The mixer's sliders that move make their colour the current one, until the
    // stored current colour follows.
    if (const auto c =
            GroupBox4->load({s.mixerFirst, s.mixerSecond, s.mixerColorFont, {s.RL, s.GL, s.BL, s.RR, s.GR, s.BR}}))
        setCurrentColor(*c);
    StayOnTop = s.top;
    ToolButton23->setChecked(StayOnTop);
    GroupBoxColour->setSwatchColour(s.color);
    // Replaces the colour the mixer may have set above. The history text is still the old one
    // here; RefreshColor below builds the one that belongs to this colour.
    setCurrentColor(s.color);
    placeAt(QPoint(s.formLeft, s.formTop));

    GroupBox2->showFirstPalette();
    magnifier_->setZoomLabel();
    GroupBox1->Button3Click();
    GroupBox1->RepaintStrip();
    RefreshColor();
    ToolButton23->setChecked(StayOnTop);
    // Until here StayOnTop was only a flag and a pressed button; this passes it to the window
    // system.
    applyStayOnTop();
    GroupBoxHistory->LoadHistory();
}

void TForm1::FormShow()
{
    // Only the ruler's "always" setting is read again here; the rest is applied when the ruler is
    // switched on.
    if (ruler_)
        ruler_->setAlways(store_.loadRuler().always);
}

void TForm1::FormActivate()
{
    // Qt paints every window double-buffered already.
    RefreshColor();
}

// Collects the state of the groups over kept_ and saves it in one go. If the history fails, it
// returns before touching the settings.
bool TForm1::FormClose()
{
    // The settings are written only when the history could be.
    if (!GroupBoxHistory->SaveHistory())
        return false;
    Settings s = kept_;
    s.zoom = magnifier_->zoom();
    s.color = GroupBoxColour->swatchColour();
    s.lang = GroupBoxColour->notation();
    s.colorName = GroupBoxNames->ItemIndex();
    s.palette = GroupBox2->itemIndex();
    s.gradientLeft = GroupBox1->leftColour();
    s.gradientRight = GroupBox1->rightColour();
    s.gradientStep = GroupBox1->step();
    const MixerSettings mixer = GroupBox4->saved();
    s.mixerFirst = mixer.first;
    s.mixerSecond = mixer.second;
    s.mixerColorFont = mixer.colorFont;
    // The order of the sliders is the one FormCreate passes to load: RL, GL, BL, RR, GR, BR.
    // Change both places together, or the colours come back with their channels mixed up.
    s.RL = mixer.sliders[0], s.GL = mixer.sliders[1], s.BL = mixer.sliders[2];
    s.RR = mixer.sliders[3], s.GR = mixer.sliders[4], s.BR = mixer.sliders[5];
    s.top = ToolButton23->isChecked();
    if (services_.placement.placesAreOwn()) {
        // Where the compositor places windows, the place read back is its own
        // choice: the stored one stays.
        const QRect frame = services_.placement.frameRect(this);
        // The outer frame's corner is stored, and placeAt moves the outer frame too. Storing the
        // client area's corner instead would shift the window by its title bar at each start.
        s.formTop = frame.top();
        s.formLeft = frame.left();
    }
    // s.ruler still holds what was read at start-up, which supplies the place when the window
    // system chooses places itself.
    if (ruler_)
        s.ruler = rulerToSave(*ruler_, s.ruler, services_.placement);
    QString failure;
    // The failure text is passed by reference and read only inside saved(), after save has run, so
    // the order in which the arguments are evaluated does not matter.
    return saved(store_.save(s, &failure), failure);
}

// Hands ok back unchanged, so a caller can report and return in one expression.
bool TForm1::saved(bool ok, const QString& failure)
{
    if (!ok)
        services_.dialogs.error(this, failure);
    return ok;
}

// Brings the history text and the colour group into line with CurrentColor; it does not change the
// colour itself.
void TForm1::RefreshColor()
{
    // Showing the colour changes controls whose handlers would otherwise take it for the user's
    // input. The guard must be lifted again at the end, or those handlers stay off.
    setRefreshGuard(true);
    // Relies on HexOfColor putting three characters before the six colour digits, which run blue,
    // green, red. For 0x00FF901E the rest is "FF901E", so BB = FF, GG = 90, RR = 1E and the text
    // becomes "#1E90FF".
    const std::string s = HexOfColor(CurrentColor).substr(3);
    const std::string BB = s.substr(0, 2), GG = s.substr(2, 2), RR = s.substr(4, 2);
    PendingHistoryText = "#" + RR + GG + BB;
    GroupBoxHistory->setCurrent(CurrentColor, PendingHistoryText);
    GroupBoxColour->showColour(CurrentColor);
    setRefreshGuard(false);
}

void TForm1::PickColour(Colour c)
{
    // The colour has to be set first, because RefreshColor takes it from CurrentColor.
    setCurrentColor(c);
    RefreshColor();
}

// Does not rebuild PendingHistoryText, so the history gets the new colour with the text of the
// last refresh until RefreshColor follows.
void TForm1::setCurrentColor(Colour c)
{
    CurrentColor = c;
    GroupBoxHistory->setCurrent(CurrentColor, PendingHistoryText);
}

void TForm1::setRefreshGuard(bool on)
{
    RefreshGuard = on;
    GroupBoxColour->setRefreshGuard(on);
    GroupBox4->setRefreshGuard(on);
}

void TForm1::ToolButton4Click()
{
    // When Execute returns false the current colour stays as it is.
    if (ColorDialog1.Execute(this))
        PickColour(ColorDialog1.Color);
}

void TForm1::applyStayOnTop()
{
    // Changing the stay-on-top flag may re-create and re-show the native window;
    // that is no new showing of the form.
    placing_ = isVisible();
    services_.placement.setStayOnTop(this, StayOnTop);
    placing_ = false;
}

void TForm1::ToolButton23Click()
{
    // The flag decides and the button follows it: Qt has already toggled a checkable button when
    // clicked arrives, and setChecked makes sure the two agree.
    StayOnTop = !StayOnTop;
    ToolButton23->setChecked(StayOnTop);
    applyStayOnTop();
}

void TForm1::ToolButton25Click()
{
    // A box made here is kept and used again. It is centred at each opening, since the main window
    // may have moved in between.
    if (!about_)
        about_ = new TForm2(services_, this);
    about_->centreOn(this);
    services_.dialogs.showModal(*about_);
}

// Switching on applies the stored settings before the ruler is shown; switching off saves them
// before it is hidden, so they are read from a window still in place.
void TForm1::ToolButton28Click()
{
    RulerShown = !RulerShown;
    ToolButton28->setChecked(RulerShown);
    if (!ruler_)
        return;
    if (RulerShown) {
        ruler_->applySettings(store_.loadRuler());
        ruler_->show();
    } else {
        QString failure;
        // The stored settings are loaded afresh for the place that rulerToSave may have to keep. A
        // failed save is reported, and the ruler is hidden all the same.
        saved(store_.saveRuler(rulerToSave(*ruler_, store_.loadRuler(), services_.placement), &failure), failure);
        ruler_->hide();
    }
}

// Only brings the flag and the button up to date. setChecked does not emit clicked, so
// ToolButton28Click does not run and nothing is saved or hidden here.
void TForm1::RulerClosed()
{
    RulerShown = false;
    ToolButton28->setChecked(false);
}

void TForm1::placeAt(QPoint pos)
{
    // The frame's size and title bar as the window manager will put them round the
    // window; where nothing is known yet, a title bar as Qt's style draws one.
    const QRect frame = services_.placement.frameRect(this);
    // geometry() leaves out the frame, so the difference is the height above the client area: a
    // client top of 130 in a frame with top 100 gives 30. With no frame known the two are equal
    // and the style's value is used.
    int title = geometry().top() - frame.top();
    if (title < 1)
        title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    std::vector<QRect> screens;
    for (const platform::Monitor& m : services_.screen.monitors())
        screens.push_back(m.logical);
    const QPoint place = StartPlace(QRect(pos, frame.size()), screens, title, services_.placement.workArea(this));
    // Keeps moveEvent from snapping a move the window makes itself.
    snapping_ = true;
    services_.placement.moveFrame(this, place);
    snapping_ = false;
}

// Snaps the window to the work area's edges while the user moves it. Moves before the window is
// visible are left alone.
void TForm1::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (snapping_ || !isVisible())
        return;
    const QRect now = services_.placement.frameRect(this);
    const QPoint snapped = SnapToEdges(services_.placement.workArea(this), now);
    // A window already in place is not moved again. When it is, the flag stops the move event
    // caused by moveFrame from entering this branch a second time.
    if (snapped != now.topLeft()) {
        snapping_ = true;
        services_.placement.moveFrame(this, snapped);
        snapping_ = false;
    }
}

bool TForm1::event(QEvent* e)
{
    // The event is still passed to QWidget afterwards, so activation keeps its usual handling.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and does not count as a new showing. Neither does one caused by applyStayOnTop,
    // which placing_ marks.
    if (!e->spontaneous() && !placing_)
        FormShow();
}

// The window closes whatever FormClose returns. closed() is emitted last because the program ends
// with it, and the files must have been written by then.
void TForm1::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
    Q_EMIT closed();
}

}  // namespace tavlin
