#include "flendrax.h"

#include "appicon.h"
#include "backgroundwidget.h"
#include "decimalkeyfilter.h"
#include "faultmessage.h"
#include "fonts.h"
#include "layout.h"
#include "linewidget.h"
#include "numberformat.h"
#include "optiongroup.h"
#include "version.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view toView(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool isLabel(layout::Kind kind)
{
    return kind == layout::Kind::Label || kind == layout::Kind::CentredLabel;
}

bool isFrame(layout::Kind kind)
{
    return kind == layout::Kind::Frame;
}

bool takesFocus(layout::Kind kind)
{
    return !isLabel(kind) && !isFrame(kind);
}

} // namespace

Flendrax::Flendrax(QWidget *parent) : QMainWindow(parent), m_options(new OptionGroup(this))
{
    setObjectName(u"Flendrax"_s);
    setWindowTitle(toQString(layout::caption));
    setWindowIcon(appIcon());

    buildMenus();
    auto *surface = new BackgroundWidget(layout::clientSize, this);
    surface->setFont(fontFor(layout::windowFont));
    setCentralWidget(surface);
    buildControls(surface);
    setTabOrderFromLayout();
    describeControls();
    connectCommands();
    addCopyCharge();

    control("cmdExit")->setFocus();
    // Sized here rather than on show, where Qt would cap the window at two
    // thirds of a small screen.
    resize(sizeHint());
}

void Flendrax::buildMenus()
{
    for (const layout::Menu &row : layout::menus) {
        QMenu *menu = menuBar()->addMenu(toQString(row.caption));
        menu->setObjectName(toQString(row.name));
        menu->addAction(toQString(row.itemCaption))->setObjectName(toQString(row.itemName));
    }
}

// Back to front: the labels, the lines over them, the frame, then the controls
// that take the focus, so that the options lie in front of the frame.
void Flendrax::buildControls(QWidget *surface)
{
    for (const layout::Control &row : layout::controls)
        if (isLabel(row.kind))
            createControl(row, surface);
    for (const layout::Line &line : layout::lines)
        new LineWidget(toQString(line.name), layout::toPixels(line), surface);
    for (const layout::Control &row : layout::controls)
        if (isFrame(row.kind))
            createControl(row, surface);
    for (const layout::Control &row : layout::controls)
        if (takesFocus(row.kind))
            createControl(row, surface);
}

void Flendrax::createControl(const layout::Control &row, QWidget *surface)
{
    const QString text = toQString(row.text);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case layout::Kind::Label:
    case layout::Kind::CentredLabel: {
        auto *label = new QLabel(text, surface);
        const Qt::Alignment across =
            row.kind == layout::Kind::CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        widget = label;
        break;
    }
    case layout::Kind::CommandButton: {
        auto *button = new QPushButton(text, surface);
        // Outside a dialog only an auto-default button answers Enter.
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case layout::Kind::OptionButton:
    case layout::Kind::SelectedOptionButton: {
        auto *option = new QRadioButton(text, surface);
        option->setChecked(row.kind == layout::Kind::SelectedOptionButton);
        m_options->addOption(option);
        widget = option;
        break;
    }
    case layout::Kind::Frame: {
        auto *frame = new QGroupBox(text, surface);
        frame->setAutoFillBackground(true);
        widget = frame;
        break;
    }
    case layout::Kind::TextBox: {
        auto *box = new QLineEdit(text, surface);
        box->setMaxLength(std::numeric_limits<int>::max());
        widget = box;
        break;
    }
    }
    widget->setObjectName(toQString(row.name));
    widget->setGeometry(layout::toPixels(row.box));
    if (row.font.face != layout::Face::Standard)
        widget->setFont(fontFor(row.font));
}

// Controls that cannot take the focus are left out; of the options only the
// selected one takes it, so the group is visited at that option's own place.
void Flendrax::setTabOrderFromLayout()
{
    QWidget *previous = nullptr;
    for (const layout::Control &row : layout::controls) {
        if (!takesFocus(row.kind))
            continue;
        QWidget *next = control(row.name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void Flendrax::describeControls()
{
    for (const layout::ToolTip &tip : layout::toolTips)
        control(tip.control)->setToolTip(toQString(tip.text));
    for (const layout::AccessibleName &name : layout::accessibleNames)
        control(name.control)->setAccessibleName(toQString(name.name));
    // The label's name stays its text, so that a screen reader reads the charge.
    control("lblFinal")->setAccessibleDescription(u"Charge"_s);
}

void Flendrax::connectCommands()
{
    connect(control<QPushButton>("cmdCal"), &QPushButton::clicked, this, &Flendrax::calculate);
    connect(control<QPushButton>("cmdExit"), &QPushButton::clicked, this, &QWidget::close);
    connect(findChild<QAction *>(u"mnuExit"_s), &QAction::triggered, this, &QWidget::close);
    connect(findChild<QAction *>(u"mnuAbout"_s), &QAction::triggered, this, &Flendrax::about);

    auto *keypad = new DecimalKeyFilter(this);
    for (int row = 1; row <= 3; ++row)
        for (const pricing::Box which : {pricing::Box::Yards, pricing::Box::RollPrice, pricing::Box::InchesUsed})
            box(row, which)->installEventFilter(keypad);
}

// A right-click on the charge offers to copy it; the label still takes no focus.
void Flendrax::addCopyCharge()
{
    auto *charge = control<QLabel>("lblFinal");
    auto *copy = new QAction(tr("&Copy"), charge);
    copy->setObjectName(u"actCopyCharge"_s);
    connect(copy, &QAction::triggered, charge,
            [charge] { QGuiApplication::clipboard()->setText(charge->text()); });
    charge->addAction(copy);
    charge->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Flendrax::calculate()
{
    // The engine reads views of the texts, exactly as typed; these UTF-8 copies
    // outlive the call.
    std::array<std::array<QByteArray, 3>, 3> texts;
    pricing::ChargeInputs inputs;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        const int number = static_cast<int>(row) + 1;
        texts[row] = {box(number, pricing::Box::Yards)->text().toUtf8(),
                      box(number, pricing::Box::RollPrice)->text().toUtf8(),
                      box(number, pricing::Box::InchesUsed)->text().toUtf8()};
        inputs.rows[row] = {toView(texts[row][0]), toView(texts[row][1]), toView(texts[row][2])};
    }
    const QList<QAbstractButton *> options = m_options->buttons();
    for (std::size_t i = 0; i < inputs.profit.selected.size(); ++i)
        inputs.profit.selected[i] = options.at(static_cast<qsizetype>(i))->isChecked();

    const pricing::NumberFormat format = numberFormat(QLocale());
    const pricing::ChargeOutcome outcome = pricing::computeCharge(inputs, format);
    if (const auto *charge = std::get_if<pricing::Amount>(&outcome))
        control<QLabel>("lblFinal")->setText(QString::fromStdString(pricing::formatCharge(*charge, format)));
    else if (const auto *fault = std::get_if<pricing::Fault>(&outcome))
        showFault(*fault);
}

// The charge on screen stays; the message names the box to correct, which then
// has the focus with its text selected, ready to be retyped.
void Flendrax::showFault(const pricing::Fault &fault)
{
    const std::optional<FaultBox> at = faultBox(fault);
    QLineEdit *edit = at ? box(at->row, at->box) : nullptr;
    QMessageBox message(QMessageBox::Warning, tr("Flendrax Calculator"),
                        faultMessage(fault, edit ? edit->text() : QString()), QMessageBox::Ok, this);
    message.setTextFormat(Qt::PlainText); // the user's text is shown as typed
    message.exec();
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void Flendrax::about()
{
    QMessageBox message(QMessageBox::Information, tr("About Flendrax Calculator"),
                        tr("Flendrax Calculator, version %1").arg(QLatin1StringView(flendraxVersion)),
                        QMessageBox::Ok, this);
    message.exec();
}

QLineEdit *Flendrax::box(int row, pricing::Box which) const
{
    const std::string_view column = which == pricing::Box::Yards       ? "txtVIY"
                                    : which == pricing::Box::RollPrice ? "txtPPR"
                                                                       : "txtIU";
    return findChild<QLineEdit *>(toQString(column) + QString::number(row));
}

template <typename T>
T *Flendrax::control(std::string_view name) const
{
    auto *found = findChild<T *>(toQString(name));
    Q_ASSERT(found);
    return found;
}
