#include "Unit1.h"

#include "Unit2.h"
#include "magnifier.h"
#include "palette_panel.h"
#include "colour/edits.h"
#include "ruler/uRuler.h"
#include "window/edge_snap.h"
#include "toolbar_icons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

using namespace tavlin;

namespace {

QGroupBox* makeGroup(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* g = new QGroupBox(caption, parent);
    g->setGeometry(geometry);
    return g;
}

// Group captions are bold; what the groups hold keeps the window's font.
void boldCaption(QGroupBox* group, const QFont& normal)
{
    const auto children = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        QFont f = w->font();
        f.setFamily(normal.family());
        f.setPixelSize(normal.pixelSize());
        f.setWeight(f.weight());  // resolved here, so the bold caption does not reach it
        w->setFont(f);
    }
    QFont bold = normal;
    bold.setBold(true);
    group->setFont(bold);
}

} // namespace

bool TColorDialog::Execute(QWidget* parent)
{
    const auto chosen = dialogs_.chooseColour(parent, QColor(Red(Color), Green(Color), Blue(Color)));
    if (!chosen)
        return false;
    Color = MakeColour(chosen->red(), chosen->green(), chosen->blue());
    return true;
}

TForm1::TForm1(platform::Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ColorDialog1(services.dialogs),
      services_(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavlin Final 1.5"));
    setWindowIcon(icons::Program());
    setFixedSize(410, 597);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(11);
    setFont(verdana);

    // Main tool bar.
    ToolBar1 = MakeToolBar(this, QRect(4, 566, 405, 30), 60,
                           {&ToolButton1, &ToolButton4, &ToolButton21, &ToolButton28, &ToolButton23, &ToolButton25});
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
    ToolButton25->setToolTip(QStringLiteral("О программе Tavlin Final 1.4"));
    ToolButton25->setIcon(icons::Info());
    for (QToolButton* b : {ToolButton1, ToolButton4, ToolButton21, ToolButton28, ToolButton23, ToolButton25})
        b->setAccessibleName(b->text().isEmpty() ? b->toolTip() : b->text());

    auto pick = [this](Colour c) { PickColour(c); };
    magnifier = new Magnifier(this, services_, ToolButton1, ToolButton21, pick);
    GroupBox2 = new PalettePanel(this, services_, pick);

    GroupBoxColour = new ColourGroup(this);
    Panel1 = GroupBoxColour->Panel1;
    TrackBar1 = GroupBoxColour->TrackBar1;
    TrackBar2 = GroupBoxColour->TrackBar2;
    TrackBar3 = GroupBoxColour->TrackBar3;
    ER = GroupBoxColour->ER;
    EG = GroupBoxColour->EG;
    EB = GroupBoxColour->EB;
    ComboBox = GroupBoxColour->ComboBox;
    EditColor = GroupBoxColour->EditColor;
    ToolButton7 = GroupBoxColour->ToolButton7;
    ToolButton9 = GroupBoxColour->ToolButton9;
    ToolButton11 = GroupBoxColour->ToolButton11;
    ToolButton13 = GroupBoxColour->ToolButton13;
    ToolButton7->setIcon(icons::WebSafe());
    ToolButton9->setIcon(icons::Lighter());
    ToolButton11->setIcon(icons::Darker());
    ToolButton13->setIcon(icons::Copy());

    GroupBoxGradient = makeGroup(this, QStringLiteral("Градиент"), QRect(210, 247, 198, 160));
    GroupBoxMixer = makeGroup(this, QStringLiteral("Color Mixer"), QRect(210, 411, 198, 153));
    GroupBoxHistory = makeGroup(this, QStringLiteral("История"), QRect(4, 440, 201, 73));
    GroupBoxNames = makeGroup(this, QStringLiteral("Цвет по именам"), QRect(4, 518, 201, 45));
    for (QGroupBox* g : {static_cast<QGroupBox*>(GroupBox2), static_cast<QGroupBox*>(GroupBoxColour),
                         GroupBoxGradient, GroupBoxMixer, GroupBoxHistory, GroupBoxNames})
        boldCaption(g, verdana);

    // The swatch's menu.
    PopupMenu1 = new QMenu(this);
    QMenu* gradient = PopupMenu1->addMenu(QStringLiteral("Градиент"));
    N1 = gradient->menuAction();
    N2 = gradient->addAction(QStringLiteral("Левый цвет"));
    N3 = gradient->addAction(QStringLiteral("Правый цвет"));
    QMenu* mixer = PopupMenu1->addMenu(QStringLiteral("Color Mixer"));
    ColorMixer1 = mixer->menuAction();
    Startcolor1 = mixer->addAction(QStringLiteral("Начальный цвет"));
    Endcolor1 = mixer->addAction(QStringLiteral("Конечный цвет"));
    extcolor2 = mixer->addAction(QStringLiteral("Цвет текста"));
    Addtohistory1 = PopupMenu1->addAction(QStringLiteral("Добавить в историю"));
    Invertcolor1 = PopupMenu1->addAction(QStringLiteral("Инвертировать цвет"));

    // Wiring.
    for (QSlider* s : {TrackBar1, TrackBar2, TrackBar3})
        connect(s, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(ComboBox, &QComboBox::activated, this, &TForm1::ComboBoxChange);
    connect(ToolButton13, &QToolButton::clicked, this, &TForm1::ToolButton13Click);
    connect(ToolButton7, &QToolButton::clicked, this, &TForm1::ToolButton7Click);
    connect(ToolButton9, &QToolButton::clicked, this, &TForm1::ToolButton9Click);
    connect(ToolButton11, &QToolButton::clicked, this, &TForm1::ToolButton11Click);
    connect(Invertcolor1, &QAction::triggered, this, &TForm1::Invertcolor1Click);
    connect(ToolButton4, &QToolButton::clicked, this, &TForm1::ToolButton4Click);
    connect(ToolButton23, &QToolButton::clicked, this, &TForm1::ToolButton23Click);
    connect(ToolButton25, &QToolButton::clicked, this, &TForm1::ToolButton25Click);
    connect(ToolButton28, &QToolButton::clicked, this, &TForm1::ToolButton28Click);
    connect(Panel1, &ColourPanel::contextMenuRequested, this, [this](const QPoint& at) { PopupMenu1->popup(at); });
    for (QLineEdit* e : {ER, EG, EB})
        e->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::attach(TForm2* about, TFormRuler* ruler)
{
    about_ = about;
    ruler_ = ruler;
    if (ruler_)
        connect(ruler_, &TFormRuler::closeCommand, this, &TForm1::RulerClosed);
}

QString TForm1::settingsPath() const
{
    return QDir(services_.programDir).filePath(QString::fromLatin1(kSettingsFileName));
}

void TForm1::FormCreate()
{
    const platform::IniFile ini(settingsPath());
    std::vector<QString> errors;
    const Settings s = ReadSettings(ini, &errors);
    for (const QString& e : errors)
        services_.dialogs.error(this, e);
    kept_ = s;

    magnifier->setZoom(s.zoom);
    ComboBox->setCurrentIndex(s.lang >= 0 && s.lang < kNotationCount ? s.lang : -1);
    StayOnTop = s.top;
    ToolButton23->setChecked(StayOnTop);
    Panel1->setColor(s.color);
    CurrentColor = s.color;
    placeAt(QPoint(s.formLeft, s.formTop));

    GroupBox2->showFirstPalette();
    magnifier->setZoomLabel();
    RefreshColor();
    ToolButton23->setChecked(StayOnTop);
    applyStayOnTop();
}

void TForm1::FormShow()
{
    if (!ruler_)
        return;
    const platform::IniFile ini(settingsPath());
    ruler_->setAlways(ini.readBool("Ruler", "Always", true));
}

void TForm1::FormActivate()
{
    // Qt paints every window double-buffered already.
    RefreshColor();
}

bool TForm1::FormClose()
{
    Settings s = kept_;
    s.zoom = magnifier->zoom();
    s.color = Panel1->Color();
    s.lang = ComboBox->currentIndex();
    s.colorName = -1;
    s.palette = GroupBox2->itemIndex();
    s.top = ToolButton23->isChecked();
    s.formTop = y();
    s.formLeft = x();
    if (ruler_)
        s.ruler = ruler_->rulerSettings();

    platform::IniFile ini(settingsPath());
    WriteSettings(ini, s);
    return saveSettings(ini);
}

bool TForm1::saveSettings(platform::IniFile& ini)
{
    if (ini.save())
        return true;
    services_.dialogs.error(this, QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(ini.path())));
    return false;
}

void TForm1::RefreshColor()
{
    RefreshGuard = true;
    const std::string s = HexOfColor(CurrentColor).substr(3);
    const std::string BB = s.substr(0, 2), GG = s.substr(2, 2), RR = s.substr(4, 2);
    PendingHistoryText = "#" + RR + GG + BB;

    TrackBar1->setValue(Red(CurrentColor));
    TrackBar2->setValue(Green(CurrentColor));
    TrackBar3->setValue(Blue(CurrentColor));
    SetEditText(ER, QString::number(TrackBar1->value()));
    SetEditText(EG, QString::number(TrackBar2->value()));
    SetEditText(EB, QString::number(TrackBar3->value()));

    const int R = TrackBar1->value(), G = TrackBar2->value(), B = TrackBar3->value();
    const Conversions conv = Convert(R, G, B);
    const int index = ComboBox->currentIndex();
    if (index >= 0 && index < kNotationCount)
        SetEditText(EditColor, QString::fromStdString(NotationText(index, CurrentColor, conv)));

    Panel1->setColor(CurrentColor);
    RefreshGuard = false;
}

void TForm1::PickColour(Colour c)
{
    CurrentColor = c;
    RefreshColor();
}

void TForm1::TrackBar1Change()
{
    if (RefreshGuard)
        return;
    CurrentColor = MakeColour(TrackBar1->value(), TrackBar2->value(), TrackBar3->value());
    RefreshColor();
}

void TForm1::ComboBoxChange()
{
    RefreshColor();
}

void TForm1::ToolButton13Click()
{
    EditColor->selectAll();
    EditColor->copy();
}

bool TForm1::ERKeyPress(QLineEdit* box, QKeyEvent* key)
{
    // Only keys that type a character reach the filter: caret movement, Delete and
    // focus keys are not characters.
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const char32_t ch = text.front().unicode();
    return !KeyFilterPasses(ch, box->text().toStdU16String(), box->cursorPosition());
}

void TForm1::componentKeyUp(QLineEdit* box)
{
    if (box->text().isEmpty())
        return;
    const auto own = platform::parseInteger(box->text());
    if (!own) {
        services_.dialogs.error(this, NotIntegerMessage(box->text()));
        return;
    }
    if (*own > 255)
        box->setText(QStringLiteral("255"));
    if (RefreshGuard)
        return;
    int value[3];
    QLineEdit* order[3] = {EB, EG, ER};
    for (int i = 0; i < 3; ++i) {
        const auto v = platform::parseInteger(order[i]->text());
        if (!v) {
            services_.dialogs.error(this, NotIntegerMessage(order[i]->text()));
            return;
        }
        value[i] = *v;
    }
    CurrentColor = MakeColour(value[2], value[1], value[0]);
    RefreshColor();
}

void TForm1::ERKeyUp() { componentKeyUp(ER); }
void TForm1::EGKeyUp() { componentKeyUp(EG); }
void TForm1::EBKeyUp() { componentKeyUp(EB); }

void TForm1::editSliders(int (*edit)(int))
{
    if (RefreshGuard)
        return;
    // Each slider that moves runs TrackBar1Change on the way.
    TrackBar1->setValue(edit(TrackBar1->value()));
    TrackBar2->setValue(edit(TrackBar2->value()));
    TrackBar3->setValue(edit(TrackBar3->value()));
    CurrentColor = MakeColour(TrackBar1->value(), TrackBar2->value(), TrackBar3->value());
    RefreshColor();
}

void TForm1::ToolButton7Click() { editSliders(&WebSafe); }
void TForm1::ToolButton9Click() { editSliders(&Lighter); }
void TForm1::ToolButton11Click() { editSliders(&Darker); }

void TForm1::Invertcolor1Click()
{
    Panel1->setColor(Invert(Panel1->Color()));
    CurrentColor = Panel1->Color();
    RefreshColor();
}

void TForm1::ToolButton4Click()
{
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
    StayOnTop = !StayOnTop;
    ToolButton23->setChecked(StayOnTop);
    applyStayOnTop();
}

void TForm1::ToolButton25Click()
{
    if (!about_)
        return;
    about_->centreOn(this);
    about_->exec();
}

void TForm1::ToolButton28Click()
{
    RulerShown = !RulerShown;
    ToolButton28->setChecked(RulerShown);
    if (!ruler_)
        return;
    if (RulerShown) {
        const platform::IniFile ini(settingsPath());
        ruler_->applySettings(ReadRulerSettings(ini));
        ruler_->show();
    } else {
        platform::IniFile ini(settingsPath());
        WriteRulerSettings(ini, ruler_->rulerSettings());
        saveSettings(ini);
        ruler_->hide();
    }
}

void TForm1::RulerClosed()
{
    RulerShown = false;
    ToolButton28->setChecked(false);
}

void TForm1::placeAt(QPoint pos)
{
    const QRect proposed(pos, frameGeometry().size());
    snapping_ = true;
    move(SnapToEdges(services_.placement.workArea(this), proposed));
    snapping_ = false;
}

void TForm1::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (snapping_ || !isVisible())
        return;
    const QRect now = frameGeometry();
    const QPoint snapped = SnapToEdges(services_.placement.workArea(this), now);
    if (snapped != now.topLeft()) {
        snapping_ = true;
        move(snapped);
        snapping_ = false;
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == ER || box == EG || box == EB)) {
        if (event->type() == QEvent::KeyPress)
            return ERKeyPress(box, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            if (box == ER)
                ERKeyUp();
            else if (box == EG)
                EGKeyUp();
            else
                EBKeyUp();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous() && !placing_)
        FormShow();
}

void TForm1::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
    Q_EMIT closed();
}
