// SPDX-License-Identifier: MIT
#include "flendrax.h"

#include "about.h"
#include "accessibility.h"
#include "appicon.h"
#include "backgroundwidget.h"
#include "chargelabel.h"
#include "decimalkeyfilter.h"
#include "faultmessage.h"
#include "figurebox.h"
#include "fonts.h"
#include "layout.h"
#include "linewidget.h"
#include "numberformat.h"
#include "optiongroup.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room between the arrow's head and the charge.
constexpr int arrowGap = 2;

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view toView(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool isLabel(layout::Kind kind) { return kind == layout::Kind::Label || kind == layout::Kind::CentredLabel; }

bool isFrame(layout::Kind kind) { return kind == layout::Kind::Frame; }

bool takesFocus(layout::Kind kind) { return !isLabel(kind) && !isFrame(kind); }

// How far the drawn lines reach into a label from its left edge, in pixels: the
// arrow points into the charge label, and the charge keeps clear of its head.
int lineReach(const QRect &label)
{
    int reach = 0;
    for (const layout::Line &line : layout::lines) {
        const QLine pixels = layout::toPixels(line);
        const QRect bounds = QRect(pixels.p1(), pixels.p2()).normalized();
        if (bounds.intersects(label))
            reach = std::max(reach, std::min(bounds.right(), label.right()) - label.left() + 1);
    }
    return reach;
}

} // namespace

Flendrax::Flendrax(QWidget *parent)
    : QMainWindow(parent), m_options(new OptionGroup(this)), m_keypad(new DecimalKeyFilter(this))
{
    installAccessibility();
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

    m_controls.exit->setFocus();
    // Sized here rather than on show, where Qt would cap the window at two
    // thirds of a small screen.
    resize(sizeHint());
}

void Flendrax::buildMenus()
{
    for (const layout::Menu &row : layout::menus) {
        QMenu *menu = menuBar()->addMenu(toQString(row.caption));
        menu->setObjectName(toQString(row.name));
        QAction *item = menu->addAction(toQString(row.itemCaption));
        item->setObjectName(toQString(row.itemName));
        (row.command == layout::Command::Close ? m_exitItem : m_aboutItem) = item;
    }
}

// Back to front: the labels, the lines over them, the frame, then the controls
// that take the focus; the options lie inside the frame.
void Flendrax::buildControls(QWidget *surface)
{
    const auto build = [&](auto wanted) {
        for (std::size_t index = 0; index < layout::controls.size(); ++index)
            if (wanted(layout::controls[index].kind))
                m_widgets[index] = createControl(layout::controls[index], surface);
    };
    build(isLabel);
    for (const layout::Line &line : layout::lines)
        new LineWidget(toQString(line.name), layout::toPixels(line), surface);
    build(isFrame);
    build(takesFocus);
}

QWidget *Flendrax::createControl(const layout::Control &row, QWidget *surface)
{
    const QString text = toQString(row.text);
    QRect geometry = layout::toPixels(row.box);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case layout::Kind::Label:
    case layout::Kind::CentredLabel: {
        QLabel *label = nullptr;
        if (row.slot.role == layout::Role::Charge) {
            m_controls.charge = new ChargeLabel(surface);
            // As much room on the right keeps the charge centred.
            const int clear = lineReach(geometry) + arrowGap;
            m_controls.charge->setContentsMargins(clear, 0, clear, 0);
            label = m_controls.charge;
        } else {
            label = new QLabel(text, surface);
        }
        const Qt::Alignment across = row.kind == layout::Kind::CentredLabel ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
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
        (row.slot.role == layout::Role::Exit ? m_controls.exit : m_controls.calculate) = button;
        widget = button;
        break;
    }
    case layout::Kind::OptionButton:
    case layout::Kind::SelectedOptionButton: {
        // In the frame, so that a screen reader names its question with them,
        // at the places the table gives on the window.
        QGroupBox *frame = m_controls.profitFrame;
        auto *option = new QRadioButton(text, frame);
        option->setChecked(row.kind == layout::Kind::SelectedOptionButton);
        m_options->addOption(option);
        m_controls.options.at(static_cast<std::size_t>(row.slot.number - 1)) = option;
        geometry.translate(-frame->pos());
        widget = option;
        break;
    }
    case layout::Kind::Frame: {
        auto *frame = new QGroupBox(text, surface);
        frame->setAutoFillBackground(true);
        m_controls.profitFrame = frame;
        widget = frame;
        break;
    }
    case layout::Kind::TextBox: {
        auto *box = new FigureBox(text, surface);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->installEventFilter(m_keypad);
        m_controls.figures.at(static_cast<std::size_t>(row.slot.number - 1))
            .at(static_cast<std::size_t>(row.slot.column)) = box;
        widget = box;
        break;
    }
    }
    widget->setObjectName(toQString(row.name));
    widget->setGeometry(geometry);
    if (row.font.face != layout::Face::Standard)
        widget->setFont(fontFor(row.font));
    return widget;
}

// Controls that cannot take the focus are left out; of the options only the
// selected one takes it, so the group is visited at that option's own place.
void Flendrax::setTabOrderFromLayout()
{
    QWidget *previous = nullptr;
    for (std::size_t index = 0; index < layout::controls.size(); ++index) {
        if (!takesFocus(layout::controls[index].kind))
            continue;
        if (previous)
            setTabOrder(previous, m_widgets[index]);
        previous = m_widgets[index];
    }
}

void Flendrax::describeControls()
{
    for (const layout::ToolTip &tip : layout::toolTips)
        m_widgets.at(layout::indexOf(tip.control))->setToolTip(toQString(tip.text));
    // A box's name says its row and column, as the labels beside and above it do.
    for (int row = 1; row <= 3; ++row)
        for (const pricing::Box column :
             {pricing::Box::Yards, pricing::Box::RollPrice, pricing::Box::InchesUsed})
            figure(row, column)->setAccessibleName(tr("Color %1 %2").arg(row).arg(boxName(column)));
}

void Flendrax::connectCommands()
{
    connect(m_controls.calculate, &QPushButton::clicked, this, &Flendrax::calculate);
    connect(m_controls.exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_exitItem, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutItem, &QAction::triggered, this, &Flendrax::about);
}

void Flendrax::calculate()
{
    // The engine reads views of the texts, exactly as typed; these UTF-8 copies
    // outlive the call.
    std::array<std::array<QByteArray, 3>, 3> texts;
    pricing::ChargeInputs inputs;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        for (std::size_t column = 0; column < texts[row].size(); ++column)
            texts[row][column] = m_controls.figures[row][column]->text().toUtf8();
        inputs.rows[row] = {toView(texts[row][0]), toView(texts[row][1]), toView(texts[row][2])};
    }
    for (std::size_t i = 0; i < inputs.profit.selected.size(); ++i)
        inputs.profit.selected[i] = m_controls.options[i]->isChecked();

    const pricing::NumberFormat format = numberFormat(QLocale());
    const pricing::ChargeOutcome outcome = pricing::computeCharge(inputs, format);
    if (const auto *charge = std::get_if<pricing::Amount>(&outcome))
        m_controls.charge->showCharge(QString::fromStdString(pricing::formatCharge(*charge, format)));
    else if (const auto *fault = std::get_if<pricing::Fault>(&outcome))
        showFault(*fault);
}

// The charge on screen stays; the message names the box to correct, which then
// has the focus with its text selected, ready to be retyped.
void Flendrax::showFault(const pricing::Fault &fault)
{
    QLineEdit *edit = fault.box ? figure(fault.box->row, fault.box->column) : nullptr;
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
    QMessageBox message(QMessageBox::Information, tr("About Flendrax Calculator"), aboutText(),
                        QMessageBox::Ok, this);
    message.exec();
}

// By row, 1 to 3, and column.
QLineEdit *Flendrax::figure(int row, pricing::Box column) const
{
    return m_controls.figures.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column));
}
