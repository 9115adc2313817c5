// SPDX-License-Identifier: GPL-3.0-or-later
#include "nada.h"

#include "Form1.h"
#include "Module2.h"
#include "Pic.h"
#include "colour_codes.h"
#include "colour_names.h"
#include "grid_layout.h"
#include "main_state.h"
#include "twips.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace cindervale {

namespace {

const QString kMore = QStringLiteral("&More >>");
const QString kLess = QStringLiteral("<< &Less");

// Places a control at its twips rectangle.
void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QFont sansSerif(int pixels, bool bold)
{
    // Closest in width to the old bitmap face where fontconfig knows no match.
    // This window's fonts name the installed stand-in itself: a family the font
    // database lacks makes each new size and weight ask fontconfig for its
    // sorted fallbacks, a walk over every installed face (some 2,600 on a
    // desktop), to end on the same face. The substitution stays for the other
    // windows' "MS Sans Serif".
    static const QString family = [] {
        const QString wanted = QStringLiteral("MS Sans Serif");
        const QStringList stand_ins{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        QFont::insertSubstitutions(wanted, stand_ins);
        // The installed families listed once: QFontDatabase::hasFamily lists
        // them all again at each call, after asking fontconfig for the name's
        // substitutes.
        const QStringList installed = QFontDatabase::families();
        for (const QString& name : QStringList{wanted} + stand_ins) {
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        }
        return wanted;
    }();
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

std::string latin1(const QString& s)
{
    return s.toLatin1().toStdString();
}

QIcon makeWindowIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colours[] = {QColor(0xFF, 0x33, 0x00), QColor(0x33, 0xCC, 0x33), QColor(0x33, 0x66, 0xFF),
                              QColor(0xFF, 0xCC, 0x00)};
    for (int i = 0; i < 4; ++i)
        p.fillRect((i % 2) * 16, (i / 2) * 16, 16, 16, colours[i]);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 31, 31);
    return QIcon(pm);
}

// Replaces a box's text only when it differs (setText would move the caret and
// drop the selection even for an equal text), keeping the caret where the user
// was typing by the rule of `caretRule`.
using CaretRule = int (*)(std::string_view, int, std::string_view);

void writeText(QLineEdit* box, const QString& text, CaretRule caretRule)
{
    if (box->text() == text)
        return;
    const QString old = box->text();
    const int caret = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(caretRule(latin1(old), caret, latin1(text)));
}

void writeComponent(QLineEdit* box, const QString& text)
{
    writeText(box, text, ComponentCaretAfterRewrite);
}

void writeCode(QLineEdit* box, const QString& text)
{
    writeText(box, text, CodeCaretAfterRewrite);
}

}  // namespace

nada::nada(platform::Services services, platform::IRegistry& registry, QWidget* parent)
    : QWidget(parent), services_(services), settings_(registry)
{
    endProgram = [] { QCoreApplication::exit(0); };
    setWindowTitle(QStringLiteral("Cindervale 2000 =)"));
    setWindowIcon(makeWindowIcon());
    // A fixed dialog border: no maximize box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenu();

    // The client area below the menu is 6000 x 3150 twips at 5970, 4515.
    const int menuHeight = menuBar_->sizeHint().height();
    const QSize client(TwipsToPixels(6000), TwipsToPixels(3150));
    menuBar_->setGeometry(0, 0, client.width(), menuHeight);
    central_->setGeometry(QRect(QPoint(0, menuHeight), client));
    central_->setFixedSize(client);
    setFixedSize(client.width(), client.height() + menuHeight);
    setGeometry(TwipsToPixels(5970), TwipsToPixels(4515) - menuHeight, client.width(), client.height() + menuHeight);

    pic_ = std::make_unique<Pic>(services_);
    connect(pic_.get(), &Pic::codeShown, this, &nada::codeShown);
    connect(pic_.get(), &Pic::picked, this, &nada::pickerPicked);
    Form_Load();
}

Form1* nada::grid() const
{
    return form1_.data();
}

nada::~nada()
{
    delete form1_.data();
}

void nada::buildControls()
{
    central_ = new QWidget(this);
    central_->setFont(sansSerif(11, false));
    central_->setMouseTracking(true);
    central_->installEventFilter(this);

    auto frame = [this](int l, int t, int w, int h) {
        auto* f = new QFrame(central_);
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Sunken);
        place(f, l, t, w, h);
        return f;
    };
    auto label = [](QWidget* parent, const QString& text, int l, int t, int w, int h) {
        auto* lb = new QLabel(text, parent);
        place(lb, l, t, w, h);
        return lb;
    };

    Frame1 = frame(180, 60, 1935, 2895);
    const QFont bold = sansSerif(11, true);
    Label1 = label(Frame1, QStringLiteral("&R"), 120, 240, 135, 255);
    Label2 = label(Frame1, QStringLiteral("&G"), 720, 240, 135, 255);
    Label3 = label(Frame1, QStringLiteral("&B"), 1320, 240, 135, 255);
    QLineEdit** boxes[] = {&txtR, &txtG, &txtB};
    QScrollBar** bars[] = {&vsR, &vsG, &vsB};
    QLabel* labels[] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setFont(bold);
        auto* box = new QLineEdit(QStringLiteral("0"), central_);
        place(box, 300 + 600 * i, 540, 495, 285);
        box->installEventFilter(this);
        labels[i]->setBuddy(box);
        *boxes[i] = box;

        auto* bar = new QScrollBar(Qt::Vertical, central_);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(15);
        // Change, not Scroll: the value counts once the thumb is let go.
        bar->setTracking(false);
        // In the tab order, with the keys of a scroll bar (arrows, Page Up and
        // Down, Home and End), which QAbstractSlider handles.
        bar->setFocusPolicy(Qt::StrongFocus);
        setBarPosition(bar, 0);
        place(bar, 420 + 600 * i, 1020, 135, 1750);
        *bars[i] = bar;
    }

    Frame2 = frame(2340, 60, 2175, 2895);
    Label4 = label(Frame2, QStringLiteral("&HTML Code:"), 240, 360, 975, 255);
    Label5 = label(Frame2, QStringLiteral("Non-Dithering Color?"), 240, 1320, 1575, 255);
    dith = label(Frame2, QStringLiteral("yes"), 420, 1560, 435, 255);
    Label6 = label(Frame2, QStringLiteral("Co&lor Name:"), 240, 2040, 975, 255);

    txtHtml = new QLineEdit(QStringLiteral("#000000"), central_);
    txtHtml->setFont(sansSerif(18, true));
    place(txtHtml, 2700, 660, 1455, 495);
    Label4->setBuddy(txtHtml);

    cName = new QComboBox(central_);
    // Editable by a box of its own, which is what setEditable(true) does, less
    // its first step: under Fusion that builds the drop-down list (its view,
    // item delegate and scroll bars) at once, some 600 KB of code and data at
    // the start for a list not opened yet. The list comes at its first opening,
    // laid out for an editable box as setEditable leaves it.
    {
        auto* edit = new QLineEdit(cName);
        edit->setPalette(cName->palette());
        cName->setLineEdit(edit);
    }
    cName->setInsertPolicy(QComboBox::NoInsert);
    cName->setCompleter(nullptr);
    cName->setMaxVisibleItems(8);
    for (const NamedColor& c : NamedColors())
        cName->addItem(QString::fromLatin1(c.name));
    cName->setCurrentIndex(cName->findText(QStringLiteral("Black"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    place(cName, 2700, 2340, 1575, 315);
    // A name counts only when picked from the list: leaving the box or pressing
    // Enter after typing one does nothing.
    QObject::disconnect(cName->lineEdit(), &QLineEdit::editingFinished, cName, nullptr);
    cName->lineEdit()->installEventFilter(this);
    Label6->setBuddy(cName);

    lblColo = new QLabel(central_);
    lblColo->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblColo->setLineWidth(1);
    lblColo->setAutoFillBackground(true);
    {
        QPalette p = lblColo->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::black);
        lblColo->setPalette(p);
    }
    place(lblColo, 4920, 960, 735, 735);

    cmdEditColor = new QPushButton(QStringLiteral("C&opy"), central_);
    cmdEditColor->setToolTip(QStringLiteral("Copy HTML Code to ClipBoard"));
    place(cmdEditColor, 4680, 480, 1215, 375);
    Command1 = new QPushButton(kMore, central_);
    place(Command1, 4680, 1800, 1215, 375);
    Command2 = new QPushButton(QStringLiteral("&Screen"), central_);
    place(Command2, 4680, 2280, 1215, 375);
    for (QPushButton* b : {cmdEditColor, Command1, Command2})
        b->setAutoDefault(false);

    const std::pair<QObject*, const char*> names[] = {{Frame1, "Frame1"},
                                                      {Frame2, "Frame2"},
                                                      {Label1, "Label1"},
                                                      {Label2, "Label2"},
                                                      {Label3, "Label3"},
                                                      {Label4, "Label4"},
                                                      {Label5, "Label5"},
                                                      {Label6, "Label6"},
                                                      {txtR, "txtR"},
                                                      {txtG, "txtG"},
                                                      {txtB, "txtB"},
                                                      {vsR, "vsR"},
                                                      {vsG, "vsG"},
                                                      {vsB, "vsB"},
                                                      {txtHtml, "txtHtml"},
                                                      {dith, "dith"},
                                                      {cName, "cName"},
                                                      {lblColo, "lblColo"},
                                                      {cmdEditColor, "cmdEditColor"},
                                                      {Command1, "Command1"},
                                                      {Command2, "Command2"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));
    txtHtml->installEventFilter(this);

    connect(txtR, &QLineEdit::textChanged, this, &nada::txtR_Change);
    connect(txtG, &QLineEdit::textChanged, this, &nada::txtG_Change);
    connect(txtB, &QLineEdit::textChanged, this, &nada::txtB_Change);
    connect(vsR, &QScrollBar::valueChanged, this, &nada::vsR_Change);
    connect(vsG, &QScrollBar::valueChanged, this, &nada::vsG_Change);
    connect(vsB, &QScrollBar::valueChanged, this, &nada::vsB_Change);
    connect(txtHtml, &QLineEdit::textChanged, this, &nada::txtHtml_Change);
    connect(cName, &QComboBox::activated, this, &nada::cName_Click);
    connect(cmdEditColor, &QPushButton::clicked, this, &nada::cmdEditColor_Click);
    connect(Command1, &QPushButton::clicked, this, &nada::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &nada::Command2_Click);
}

void nada::buildMenu()
{
    menuBar_ = new QMenuBar(this);
    QMenu* mnuFile = menuBar_->addMenu(QStringLiteral("&File"));
    cophtml = mnuFile->addAction(QStringLiteral("Co&py HTML Code"));
    AOT = mnuFile->addAction(QStringLiteral("&Always on top"));
    AOT->setCheckable(true);
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    QMenu* mnuHelp = menuBar_->addMenu(QStringLiteral("&Help"));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About"));

    cophtml->setObjectName(QStringLiteral("cophtml"));
    AOT->setObjectName(QStringLiteral("AOT"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));

    connect(cophtml, &QAction::triggered, this, &nada::cophtml_Click);
    // The handler does its own checking and unchecking: undo Qt's toggle first.
    connect(AOT, &QAction::triggered, this, [this](bool nowChecked) {
        AOT->setChecked(!nowChecked);
        AOT_Click();
    });
    connect(mnuFileExit, &QAction::triggered, this, &nada::mnuFileExit_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &nada::mnuHelpAbout_Click);
}

int nada::barPosition(const QScrollBar* bar)
{
    return 255 - bar->value();
}

void nada::setBarPosition(QScrollBar* bar, int position)
{
    bar->setValue(255 - position);
}

// ---- Component boxes and scroll bars ----

void nada::componentChange()
{
    if (InUpdate == 1)
        return;
    InUpdate = 1;
    UpdateColor();
    InUpdate = 0;
}

void nada::txtR_Change()
{
    componentChange();
}
void nada::txtG_Change()
{
    componentChange();
}
void nada::txtB_Change()
{
    componentChange();
}

void nada::barChange(QScrollBar* bar, QLineEdit* box)
{
    writeComponent(box, QString::number(barPosition(bar)));
    componentChange();
}

void nada::vsR_Change()
{
    barChange(vsR, txtR);
}
void nada::vsG_Change()
{
    barChange(vsG, txtG);
}
void nada::vsB_Change()
{
    barChange(vsB, txtB);
}

void nada::txtHtml_Change()
{
    if (InUpdate == 1)
        return;
    InUpdate = 1;
    const std::array<int, 3> rgb = ParseHtmlCode(latin1(txtHtml->text()));
    writeComponent(txtR, QString::number(rgb[0]));
    writeComponent(txtG, QString::number(rgb[1]));
    writeComponent(txtB, QString::number(rgb[2]));
    UpdateColor();
    InUpdate = 0;
}

void nada::UpdateColor()
{
    MainViews v;
    QLineEdit* boxes[] = {txtR, txtG, txtB};
    QScrollBar* bars[] = {vsR, vsG, vsB};
    for (int i = 0; i < 3; ++i) {
        v.boxes[i] = latin1(boxes[i]->text());
        v.bars[i] = barPosition(bars[i]);
    }
    v.code = latin1(txtHtml->text());
    v.name = latin1(cName->currentText());

    using T = ViewWrite::Target;
    for (const ViewWrite& w : DeriveViews(v)) {
        switch (w.target) {
        case T::Box: writeComponent(boxes[w.index], QString::fromStdString(w.text)); break;
        case T::Dith: dith->setText(QString::fromStdString(w.text)); break;
        case T::Code: writeCode(txtHtml, QString::fromStdString(w.text)); break;
        case T::Swatch: {
            QPalette p = lblColo->palette();
            p.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(static_cast<std::uint32_t>(w.number))));
            lblColo->setPalette(p);
            break;
        }
        case T::Bar:
            // A moved bar runs its Change, which writes its box back.
            setBarPosition(bars[w.index], w.number);
            break;
        case T::Name: {
            const QString name = QString::fromStdString(w.text);
            const int index = cName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (cName->currentIndex() != index)
                cName->setCurrentIndex(index);
            QLineEdit* edit = cName->lineEdit();
            if (edit->text() != name)
                edit->setText(name);
            // The start of a long name, not its end ("Fuchsia/Magenta").
            edit->setCursorPosition(0);
            break;
        }
        }
    }
}

// ---- Name box ----

void nada::cName_Click()
{
    if (InUpdate == 1)
        return;
    InUpdate = 1;
    if (const auto rgb = NameToRgb(latin1(cName->currentText()))) {
        writeComponent(txtR, QString::number((*rgb)[0]));
        writeComponent(txtG, QString::number((*rgb)[1]));
        writeComponent(txtB, QString::number((*rgb)[2]));
    }
    UpdateColor();
    InUpdate = 0;
}

// ---- Buttons and menu ----

void nada::copyCode()
{
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setText(txtHtml->text());
}

void nada::cmdEditColor_Click()
{
    copyCode();
}
void nada::cophtml_Click()
{
    copyCode();
}

void nada::AOT_Click()
{
    if (AOT->isChecked()) {
        AOT->setChecked(false);
        OnTopState = QStringLiteral("F");
        services_.placement.setStayOnTop(this, false, platform::IPlacement::Show::No);
    } else {
        AOT->setChecked(true);
        OnTopState = QStringLiteral("T");
        services_.placement.setStayOnTop(this, true, platform::IPlacement::Show::No);
    }
}

Form1* nada::ensureGrid()
{
    if (!form1_) {
        form1_ = new Form1;
        connect(form1_, &Form1::codeShown, this, &nada::codeShown);
        connect(form1_, &Form1::codeChosen, this, &nada::gridCodeChosen);
        connect(form1_, &Form1::closed, this, &nada::gridClosed);
    }
    return form1_;
}

void nada::Command1_Click()
{
    if (Command1->text() != kMore) {
        Command1->setText(kMore);
        if (form1_)
            form1_->hide();
        return;
    }
    Form1* g = ensureGrid();
    // Outer frames, the title bars and borders the window manager adds included,
    // whether the windows have been shown yet or not.
    const QRect main = services_.placement.frameRect(this);
    const QRect grid = services_.placement.frameRect(g);
    const int screenWidth = services_.screen.toLogical(services_.screen.geometry()).width();
    const GridPlace p = GridPlacement(PixelsToTwips(main.x()), PixelsToTwips(main.y()), PixelsToTwips(main.width()),
                                      PixelsToTwips(grid.width()), PixelsToTwips(screenWidth));
    services_.placement.moveFrame(g, QPoint(TwipsToPixels(p.left), TwipsToPixels(p.top)));
    // Whatever state it is in: not minimised, shown, above the other windows.
    g->setWindowState(g->windowState() & ~Qt::WindowMinimized);
    g->show();
    g->raise();
    Command1->setText(kLess);
}

void nada::Command2_Click()
{
    if (!services_.screen.canRead()) {
        // A desktop that lets no program read its screen (a Wayland compositor
        // with neither screen copies nor a screenshot portal): nothing to freeze,
        // and no colour is picked.
        services_.dialogs.message(this, QStringLiteral("Cindervale 2k =)"),
                                  QStringLiteral("This desktop gives programs no way to read the screen, so no "
                                                 "color can be picked from it."),
                                  platform::MessageIcon::Information);
        return;
    }
    hide();
    // Let the window system take the window off the screen before the capture,
    // or the frozen image still shows it.
    QGuiApplication::sync();
    // The picker lays itself over every monitor, the frozen desktop under it.
    pic_->setPicture(GrabDesktop(services_.screen));
    pic_->show();
    services_.placement.setStayOnTop(pic_.get(), true);
}

void nada::codeShown(const QString& code)
{
    PickedCode = code;
}

void nada::gridCodeChosen(const QString& code)
{
    txtHtml->setText(code);
}

void nada::gridClosed()
{
    Command1->setText(kMore);
}

void nada::pickerPicked()
{
    txtHtml->setText(PickedCode);
    show();
}

void nada::mnuFileExit_Click()
{
    // At once: no settings written, no close handlers.
    endProgram();
}

QString nada::AboutTitle()
{
    return QStringLiteral("About Cindervale 2k =) v") + QString::number(CINDERVALE_VERSION_MAJOR) + u'.' +
           QString::number(CINDERVALE_VERSION_MINOR) + u'.' + QString::number(CINDERVALE_VERSION_REVISION);
}

void nada::mnuHelpAbout_Click()
{
    services_.dialogs.message(this, AboutTitle(), QStringLiteral("Cindervale 2000 =) was written by kvt."),
                              platform::MessageIcon::Information);
}

// ---- Start-up and close ----

void nada::Form_Load()
{
    const Settings s = settings_.load();
    if (!settings_.canSave())
        services_.dialogs.message(this, QStringLiteral("Cindervale 2k =)"),
                                  QStringLiteral("Settings cannot be saved: there is no home folder for this user. "
                                                 "Cindervale starts with its defaults and keeps nothing when it "
                                                 "closes."),
                                  platform::MessageIcon::Warning);

    if (s.OnTop) {
        OnTopState = QStringLiteral("T");
        AOT->setChecked(true);
        services_.placement.setStayOnTop(this, true, platform::IPlacement::Show::No);
    } else {
        OnTopState = QStringLiteral("F");
    }

    txtHtml->setText(s.LastCode);

    if (s.ShowWindow)
        Command1_Click();
}

void nada::Form_Unload()
{
    const bool shown = form1_ && form1_->isVisible();
    settings_.save(Settings{OnTopState == QStringLiteral("T"), txtHtml->text(), shown});
    if (form1_)
        form1_->close();
}

void nada::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    e->accept();
}

void nada::Form_MouseMove()
{
    if (form1_)
        form1_->clearCode();
}

bool nada::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == central_ && e->type() == QEvent::MouseMove) {
        // Only the form's own background, not its frames and controls.
        const auto* me = static_cast<QMouseEvent*>(e);
        if (!central_->childAt(me->position().toPoint()))
            Form_MouseMove();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (watched == txtR || watched == txtG || watched == txtB) {
            // Keys that type no character (arrows, Delete, Home...) are not filtered,
            // nor Tab, which moves the focus on rather than typing into the box.
            if (ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Delete || ke->key() == Qt::Key_Tab ||
                ke->key() == Qt::Key_Backtab || ke->text().isEmpty())
                return false;
            const QString t = ke->text();
            return !(t.size() == 1 && AcceptsComponentKey(t.front().unicode()));
        }
        if (watched == cName->lineEdit() && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter))
            return true;
        if (watched == txtHtml)
            return codeKey(ke);
    }
    return QWidget::eventFilter(watched, e);
}

// Keys in the code box before the box handles them; true to discard the key.
bool nada::codeKey(QKeyEvent* e)
{
    // A paste of a clipboard without text (an image) changes nothing; the box
    // would otherwise drop its selection for the empty text.
    if (e->matches(QKeySequence::Paste))
        return QGuiApplication::clipboard()->text().isEmpty();
    // A character typed over a selection: the selection goes first and the box is
    // refreshed (a selected "#" comes back before the caret, the code is padded),
    // then the character goes in at the caret, so "ff8800" typed over the code
    // gives #FF8800 as it does after a "#". A "#" typed over it replaces it as
    // usual and stands for the code's own "#".
    const QString t = e->text();
    if (txtHtml->hasSelectedText() && t.size() == 1 && t.front().isPrint() && t.front() != u'#' &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        txtHtml->del();
    return false;
}

}  // namespace cindervale
