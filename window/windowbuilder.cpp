// SPDX-License-Identifier: MIT
#include "windowbuilder.h"

#include "backgroundwidget.h"
#include "chargelabel.h"
#include "clientarea.h"
#include "decimalkeyfilter.h"
#include "faultmessage.h"
#include "figurebox.h"
#include "fonts.h"
#include "layout.h"
#include "linewidget.h"
#include "optiongroup.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace {

// Room between the arrow's head and the charge.
constexpr int arrowGap = 2;

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

// What building needs beyond the window's own controls: the client area they
// are placed on, the helpers they share and an index of them by the table's
// rows. The window keeps none of it.
class Builder
{
public:
    explicit Builder(QMainWindow &window);

    [[nodiscard]] WindowControls build();

private:
    void buildMenus();
    void buildControls();
    [[nodiscard]] QWidget *createControl(const layout::Control &row);
    void setTabOrderFromLayout();
    void describeControls();

    QMainWindow &m_window;
    OptionGroup *m_options;
    DecimalKeyFilter *m_keypad;
    QWidget *m_surface = nullptr;
    QGroupBox *m_profitFrame = nullptr;
    WindowControls m_controls;
    // Every control, in the layout table's order.
    std::array<QWidget *, layout::controls.size()> m_widgets{};
};

Builder::Builder(QMainWindow &window)
    : m_window(window), m_options(new OptionGroup(&window)), m_keypad(new DecimalKeyFilter(&window))
{}

WindowControls Builder::build()
{
    m_window.setWindowTitle(toQString(layout::caption));
    buildMenus();
    m_surface = new BackgroundWidget(layout::clientSize, &m_window);
    m_surface->setFont(fontFor(layout::windowFont));
    // The controls are in place before the surface goes into the client area,
    // which would otherwise watch each of them arrive.
    buildControls();
    m_controls.clientArea = new ClientArea(m_surface, &m_window);
    m_window.setCentralWidget(m_controls.clientArea);
    setTabOrderFromLayout();
    describeControls();
    return m_controls;
}

void Builder::buildMenus()
{
    for (const layout::Menu &row : layout::menus) {
        QMenu *menu = m_window.menuBar()->addMenu(toQString(row.caption));
        menu->setObjectName(toQString(row.name));
        QAction *item = menu->addAction(toQString(row.itemCaption));
        item->setObjectName(toQString(row.itemName));
        (row.command == layout::Command::Close ? m_controls.exitItem : m_controls.aboutItem) = item;
    }
}

// Back to front: the labels, the lines over them, the frame, then the controls
// that take the focus; the options lie inside the frame.
void Builder::buildControls()
{
    const auto build = [&](auto wanted) {
        for (std::size_t index = 0; index < layout::controls.size(); ++index)
            if (wanted(layout::controls[index].kind))
                m_widgets[index] = createControl(layout::controls[index]);
    };
    build(isLabel);
    for (const layout::Line &line : layout::lines)
        new LineWidget(toQString(line.name), layout::toPixels(line), m_surface);
    build(isFrame);
    build(takesFocus);
}

QWidget *Builder::createControl(const layout::Control &row)
{
    const QString text = toQString(row.text);
    QRect geometry = layout::toPixels(row.box);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case layout::Kind::Label:
    case layout::Kind::CentredLabel: {
        QLabel *label = nullptr;
        if (row.slot.role == layout::Role::Charge) {
            m_controls.charge = new ChargeLabel(m_surface);
            // As much room on the right keeps the charge centred.
            const int clear = lineReach(geometry) + arrowGap;
            m_controls.charge->setContentsMargins(clear, 0, clear, 0);
            label = m_controls.charge;
        } else {
            label = new QLabel(text, m_surface);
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
        auto *button = new QPushButton(text, m_surface);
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
        auto *option = new QRadioButton(text, m_profitFrame);
        option->setChecked(row.kind == layout::Kind::SelectedOptionButton);
        m_options->addOption(option);
        m_controls.options.at(static_cast<std::size_t>(row.slot.number - 1)) = option;
        geometry.translate(-m_profitFrame->pos());
        widget = option;
        break;
    }
    case layout::Kind::Frame: {
        m_profitFrame = new QGroupBox(text, m_surface);
        m_profitFrame->setAutoFillBackground(true);
        widget = m_profitFrame;
        break;
    }
    case layout::Kind::TextBox: {
        auto *box = new FigureBox(text, m_surface);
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
    if (row.font.face != layout::Face::Standard && row.kind != layout::Kind::TextBox)
        widget->setFont(fontFor(row.font));
    return widget;
}

// Controls that cannot take the focus are left out; of the options only the
// selected one takes it, so the group is visited at that option's own place.
void Builder::setTabOrderFromLayout()
{
    QWidget *previous = nullptr;
    for (std::size_t index = 0; index < layout::controls.size(); ++index) {
        if (!takesFocus(layout::controls[index].kind))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, m_widgets[index]);
        previous = m_widgets[index];
    }
}

void Builder::describeControls()
{
    for (const layout::ToolTip &tip : layout::toolTips)
        m_widgets.at(layout::indexOf(tip.control))->setToolTip(toQString(tip.text));
    // A box's name says its row and column, as the labels beside and above it do.
    for (std::size_t row = 0; row < m_controls.figures.size(); ++row)
        for (const pricing::Box column :
             {pricing::Box::Yards, pricing::Box::RollPrice, pricing::Box::InchesUsed})
            m_controls.figures[row]
                .at(static_cast<std::size_t>(column))
                ->setAccessibleName(QCoreApplication::translate("MainWindow", "Color %1 %2")
                                        .arg(row + 1)
                                        .arg(boxName(column)));
}

} // namespace

WindowControls buildWindow(QMainWindow &window) { return Builder(window).build(); }

void setFigureFonts(const std::array<std::array<QLineEdit *, 3>, 3> &figures)
{
    for (const layout::Control &row : layout::controls)
        if (row.slot.role == layout::Role::Figure)
            figures.at(static_cast<std::size_t>(row.slot.number - 1))
                .at(static_cast<std::size_t>(row.slot.column))
                ->setFont(fontFor(row.font));
}
