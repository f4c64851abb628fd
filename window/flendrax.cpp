#include "flendrax.h"

#include "backgroundwidget.h"
#include "fonts.h"
#include "layout.h"
#include "linewidget.h"
#include "optiongroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    setWindowIcon(QIcon(u":/flendrax.ico"_s));

    buildMenus();
    auto *surface = new BackgroundWidget(u":/background.jpg"_s, layout::clientSize, this);
    surface->setFont(fontFor(layout::windowFont));
    setCentralWidget(surface);
    buildControls(surface);
    setTabOrderFromLayout();
    describeControls();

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

template <typename T>
T *Flendrax::control(std::string_view name) const
{
    auto *found = findChild<T *>(toQString(name));
    Q_ASSERT(found);
    return found;
}
