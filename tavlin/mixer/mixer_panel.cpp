// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer/mixer_panel.h"

#include "widgets/colour_dialog.h"
#include "widgets/colour_shape.h"
#include "widgets/installed_font.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace tavlin {

namespace {

// Builds the mixer's controls and keeps them in step with one MixerState. A slider, button or menu
// handler passes its input to the rules in mixer.h, which change the state; a resulting current
// colour is emitted, and showState then writes the state back onto the controls. The swatches and
// the preview only report the colours the state holds. Since the controls are written with their
// signals blocked, the state changes through the handlers and load, not through its own display.
QColor qColour(Colour c)
{
    return QColor(Red(c), Green(c), Blue(c));
}

QFont verdana(int pixels, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QSlider* makeSlider(QWidget* parent, int x, int y)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 92, 12);
    s->setRange(kMixerSliderMin, kMixerSliderMax);
    // Starts at 255 to agree with a fresh MixerState; with another value the first showState would
    // have to move the slider.
    s->setValue(kMixerSliderMax);
    s->setPageStep(16);
    return s;
}

}  // namespace

MixerPreview::MixerPreview(QWidget* parent, const QRect& geometry) : QFrame(parent), font_(verdana(19, true))
{
    setGeometry(geometry);
    setCursor(Qt::CrossCursor);
    setAccessibleName(text());
}

QString MixerPreview::text() const
{
    return QStringLiteral("Текст");
}

void MixerPreview::setColours(Colour background, Colour text)
{
    // Skips the repaint when nothing changed, as showState calls this after every update,
    // including those that leave the preview as it was.
    if (background == background_ && text == text_)
        return;
    background_ = background;
    text_ = text;
    update();
}

void MixerPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), qColour(background_));
    p.setFont(PaintFont(font_));
    p.setPen(qColour(text_));
    p.drawText(rect(), Qt::AlignCenter, text());
}

void MixerPreview::mousePressEvent(QMouseEvent* e)
{
    // Each press sets the flag anew, so a press of another button cancels a pending left click.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void MixerPreview::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs both ends: a left press on the preview and a left release inside it. Dragging
    // out before the release cancels it.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before the signal goes out, so a release without a new press cannot count as a click
    // again.
    pressed_ = false;
    e->accept();
    if (click)
        Q_EMIT clicked();
}

void MixerPreview::contextMenuEvent(QContextMenuEvent* e)
{
    // Sent in global coordinates, which is what QMenu::popup expects in the panel's handler.
    Q_EMIT menuRequested(e->globalPos());
}

// The dialogs and the colour dialog are held by reference and have to outlive the panel. The child
// widgets, the menu and its action are given Qt parents, so the panel's destruction deletes them.
MixerPanel::MixerPanel(QWidget* form, platform::IDialogs& dialogs, TColorDialog& colorDialog)
    : QGroupBox(QStringLiteral("Color Mixer"), form), dialogs_(dialogs),
      ColorDialog1(colorDialog), FontDialog{verdana(19, false), QColor(Qt::black)}
{
    setObjectName(QStringLiteral("GroupBox4"));
    setGeometry(210, 411, 198, 153);

    Button5 = new QPushButton(QStringLiteral("Начальный"), this);
    Button5->setGeometry(21, 14, 84, 22);
    Button6 = new QPushButton(QStringLiteral("Конечный"), this);
    Button6->setGeometry(108, 14, 84, 22);
    Shape5 = new ColourShape(this, QRect(21, 38, 84, 20));
    Shape19 = new ColourShape(this, QRect(108, 38, 84, 20));

    const int rows[3] = {62, 84, 104};
    for (int ch = 0; ch < 3; ++ch) {
        startSliders_[static_cast<std::size_t>(ch)] = makeSlider(this, 17, rows[ch]);
        endSliders_[static_cast<std::size_t>(ch)] = makeSlider(this, 104, rows[ch]);
    }
    const std::pair<const char*, int> captions[] = {{"R", 58}, {"G", 80}, {"B", 102}};
    const char* captionNames[] = {"StaticText7", "StaticText6", "StaticText5"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QLatin1String(captions[i].first), this);
        l->move(6, captions[i].second);
        l->adjustSize();
        l->setObjectName(QLatin1String(captionNames[i]));
    }

    StaticText15 = new MixerPreview(this, QRect(6, 122, 186, 28));
    PopupMenu = new QMenu(this);
    extcolor1 = PopupMenu->addAction(QStringLiteral("Цвет текста"));

    // The controls go by their names, so tests find them without reaching in here.
    const std::pair<QObject*, const char*> names[] = {{Button5, "Button5"},
                                                      {Button6, "Button6"},
                                                      {Shape5, "Shape5"},
                                                      {Shape19, "Shape19"},
                                                      {startSliders_[0], "TrackBar5"},
                                                      {startSliders_[1], "TrackBar6"},
                                                      {startSliders_[2], "TrackBar7"},
                                                      {endSliders_[0], "TrackBar8"},
                                                      {endSliders_[1], "TrackBar9"},
                                                      {endSliders_[2], "TrackBar10"},
                                                      {StaticText15, "StaticText15"},
                                                      {PopupMenu, "PopupMenu"},
                                                      {extcolor1, "extcolor1"}};
    for (const auto& [o, name] : names)
        o->setObjectName(QLatin1String(name));

    // Connected only after the controls have their first values, so construction runs no handler
    // and emits no colour.
    connect(Button5, &QPushButton::clicked, this, &MixerPanel::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &MixerPanel::Button6Click);
    // The three sliders of a side share one handler that takes no channel; sliderChanged finds out
    // which one moved.
    for (QSlider* s : startSliders_)
        connect(s, &QSlider::valueChanged, this, &MixerPanel::TrackBar5Change);
    for (QSlider* s : endSliders_)
        connect(s, &QSlider::valueChanged, this, &MixerPanel::TrackBar8Change);
    connect(StaticText15, &MixerPreview::clicked, this, &MixerPanel::StaticText15Click);
    connect(StaticText15, &MixerPreview::menuRequested, this, [this](const QPoint& at) { PopupMenu->popup(at); });
    connect(extcolor1, &QAction::triggered, this, &MixerPanel::extcolor1Click);
    // The swatches have no click signal in use here; their mouse releases are picked up in
    // eventFilter instead.
    Shape5->installEventFilter(this);
    Shape19->installEventFilter(this);
    showState();
}

std::optional<Colour> MixerPanel::load(const MixerSettings& stored)
{
    // The resulting colour is returned and not emitted, so the caller decides when to take it
    // over.
    const auto current = LoadMixer(state_, stored, refreshGuard_);
    showState();
    return current;
}

MixerSettings MixerPanel::saved() const
{
    return SavedMixer(state_);
}

void MixerPanel::showState()
{
    // The sliders already hold the state's positions when a user moved them; after
    // a chosen colour or a load the state's moves are written without running the
    // handlers again.
    for (int ch = 0; ch < 3; ++ch) {
        const auto i = static_cast<std::size_t>(ch);
        for (auto [slider, value] :
             {std::pair{startSliders_[i], state_.startSliders[i]}, std::pair{endSliders_[i], state_.endSliders[i]}}) {
            // Without the blocker setValue would emit valueChanged and run the slider handlers in
            // the middle of this loop, while later sliders still show old positions. Those would
            // then be read back into the state as if the user had moved them.
            const QSignalBlocker blocker(slider);
            slider->setValue(value);
        }
    }
    Shape5->setBrushColour(state_.start);
    Shape19->setBrushColour(state_.end);
    StaticText15->setColours(state_.mix, state_.text);
}

void MixerPanel::setColour(MixerSide side, Colour c)
{
    // The signal goes out before the controls are updated: a slot that reads state() sees the new
    // colours, while the sliders and swatches still show the old ones.
    if (const auto current = SetMixerColour(state_, side, c, refreshGuard_))
        Q_EMIT currentColourSet(*current);
    // Needed even when no slider moved, because the side's colour and the mix may have changed all
    // the same, for example in the top byte.
    showState();
}

void MixerPanel::Button5Click()
{
    // The dialog object is shared, so its Color may come from another user of it; it is taken only
    // after a confirmed Execute.
    if (ColorDialog1.Execute(window()))
        setColour(MixerSide::Start, ColorDialog1.Color);
}

void MixerPanel::Button6Click()
{
    if (ColorDialog1.Execute(window()))
        setColour(MixerSide::End, ColorDialog1.Color);
}

void MixerPanel::Startcolor1Click(Colour swatch)
{
    setColour(MixerSide::Start, swatch);
}

void MixerPanel::Endcolor1Click(Colour swatch)
{
    setColour(MixerSide::End, swatch);
}

void MixerPanel::extcolor2Click(Colour swatch)
{
    // Stored whole, top byte included, and apart from the mix, which stays as it is.
    state_.text = swatch;
    showState();
}

void MixerPanel::sliderChanged(MixerSide side)
{
    const auto& sliders = side == MixerSide::Start ? startSliders_ : endSliders_;
    std::optional<Colour> current;
    // Reading all three sliders is harmless, since MoveMixerSlider ignores positions the state
    // already has. With start sliders at 0, 0, 0 and blue moved to 30, channels 0 and 1 return
    // nothing and channel 2 gives the new colour.
    for (int ch = 0; ch < 3; ++ch)
        if (const auto c =
                MoveMixerSlider(state_, side, ch, sliders[static_cast<std::size_t>(ch)]->value(), refreshGuard_))
            current = c;
    if (current)
        Q_EMIT currentColourSet(*current);
    // Runs in the guarded case too; the state then has the new position but the old colours, so
    // the swatches and the mix stay put.
    showState();
}

void MixerPanel::TrackBar5Change()
{
    sliderChanged(MixerSide::Start);
}

void MixerPanel::TrackBar8Change()
{
    sliderChanged(MixerSide::End);
}

void MixerPanel::Shape5MouseUp()
{
    Q_EMIT colourChosen(state_.start);
}

void MixerPanel::Shape19MouseUp()
{
    Q_EMIT colourChosen(state_.end);
}

void MixerPanel::StaticText15Click()
{
    Q_EMIT colourChosen(state_.mix);
}

void MixerPanel::extcolor1Click()
{
    // Only the chosen colour is taken; the preview keeps its own font.
    const auto chosen = dialogs_.chooseFont(window(), FontDialog);
    // A cancel keeps both the text colour and what the dialog will show next time.
    if (!chosen)
        return;
    // The whole choice is remembered, so the next opening starts from the font and colour last
    // confirmed here.
    FontDialog = *chosen;
    state_.text = MakeColour(chosen->colour.red(), chosen->colour.green(), chosen->colour.blue());
    showState();
}

bool MixerPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse button is not checked, nor where the pointer is, so a right button or a release
    // outside the swatch also hands over its colour.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Shape5)
            Shape5MouseUp();
        else if (watched == Shape19)
            Shape19MouseUp();
    }
    // The event is passed on to the base class, so watching the swatches does not take the release
    // away from them.
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace tavlin
