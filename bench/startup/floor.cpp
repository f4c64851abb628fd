// SPDX-License-Identifier: MIT
// The floor of the window's design: the least a program does to put Flendrax's
// window on screen as its first frame shows it, pixel for pixel. The same
// window (caption, icon, size and the real menu bar), and in it one widget
// that paints what the window shows, from the program's own layout table,
// fonts, picture, icon and style: the labels' texts, the lines, and the
// controls as the style draws them. Nothing takes input and nothing is worked
// out; no picture is decoded before the first frame. count-instructions sets
// the program beside it.

#include "appicon.h"
#include "backgroundwidget.h"
#include "fonts.h"
#include "layout.h"
#include "leanstyle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isLabel(layout::Kind kind) { return kind == layout::Kind::Label || kind == layout::Kind::CentredLabel; }

bool isOption(layout::Kind kind)
{
    return kind == layout::Kind::OptionButton || kind == layout::Kind::SelectedOptionButton;
}

// The window, painted. Each control is drawn as its widget draws itself, with
// the painter set up as for that widget (its font and its text color), and in
// the order the window stacks them: the labels, the lines over them, the frame
// with its options, then the buttons and the boxes.
class DesignFloor : public BackgroundWidget
{
public:
    DesignFloor() : BackgroundWidget(layout::clientSize, nullptr) { setFont(fontFor(layout::windowFont)); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        BackgroundWidget::paintEvent(event);
        QPainter painter(this);
        for (const layout::Control &row : layout::controls)
            if (isLabel(row.kind))
                paintLabel(painter, row);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const layout::Line &line : layout::lines)
            painter.drawLine(layout::toPixels(line));
        for (const layout::Control &row : layout::controls)
            if (row.kind == layout::Kind::Frame)
                paintFrame(painter, row);
        for (const layout::Control &row : layout::controls) {
            if (row.kind == layout::Kind::CommandButton)
                paintButton(painter, row);
            else if (row.kind == layout::Kind::TextBox)
                paintBox(painter, row);
        }
    }

private:
    [[nodiscard]] QFont fontOf(const layout::Control &row) const
    {
        return row.font.face == layout::Face::Standard ? font() : fontFor(row.font);
    }

    // Sets the painter up as one opened on the control's widget: at its place,
    // drawing nothing outside it, with its font and text color. The widgets
    // that paint through QStylePainter (the buttons and the frame) have it
    // smooth pixmaps as well.
    void enter(QPainter &painter, const layout::Control &row, QPalette::ColorRole text,
               bool stylePainter = true) const
    {
        painter.save();
        const QRect box = layout::toPixels(row.box);
        painter.translate(box.topLeft());
        painter.setClipRect(QRect(QPoint(), box.size()));
        painter.setFont(fontOf(row));
        painter.setPen(QPen(palette().brush(text), 1));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, stylePainter);
    }

    [[nodiscard]] QStyleOption optionFor(const layout::Control &row) const
    {
        QStyleOption option;
        option.initFrom(this);
        option.rect = QRect(QPoint(), layout::toPixels(row.box).size());
        option.fontMetrics = QFontMetrics(fontOf(row));
        return option;
    }

    // A word-wrapped label filling its background, at the top of its box.
    void paintLabel(QPainter &painter, const layout::Control &row) const
    {
        enter(painter, row, QPalette::WindowText, false);
        const QStyleOption option = optionFor(row);
        painter.fillRect(option.rect, palette().brush(QPalette::Window));
        const Qt::Alignment across = row.kind == layout::Kind::CentredLabel ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
        const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, across | Qt::AlignTop))
            | Qt::TextWordWrap | Qt::TextForceLeftToRight;
        style()->drawItemText(&painter, option.rect, flags, palette(), true, toQString(row.text),
                              QPalette::WindowText);
        painter.restore();
    }

    void paintFrame(QPainter &painter, const layout::Control &row) const
    {
        enter(painter, row, QPalette::WindowText);
        QStyleOptionGroupBox frame;
        frame.QStyleOption::operator=(optionFor(row));
        painter.fillRect(frame.rect, palette().brush(QPalette::Window));
        frame.text = toQString(row.text);
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        frame.textAlignment = Qt::AlignLeft;
        frame.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        frame.textColor = QColor(QRgb(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &frame, this)));
        style()->drawComplexControl(QStyle::CC_GroupBox, &frame, &painter, this);
        painter.restore();
        for (const layout::Control &option : layout::controls)
            if (isOption(option.kind))
                paintOption(painter, option);
    }

    void paintOption(QPainter &painter, const layout::Control &row) const
    {
        enter(painter, row, QPalette::WindowText);
        QStyleOptionButton option;
        option.QStyleOption::operator=(optionFor(row));
        option.text = toQString(row.text);
        const int icon = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
        option.iconSize = QSize(icon, icon);
        option.state |= row.kind == layout::Kind::SelectedOptionButton ? QStyle::State_On : QStyle::State_Off;
        style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
        painter.restore();
    }

    void paintButton(QPainter &painter, const layout::Control &row) const
    {
        enter(painter, row, QPalette::ButtonText);
        QStyleOptionButton button;
        button.QStyleOption::operator=(optionFor(row));
        button.features = QStyleOptionButton::AutoDefaultButton;
        button.state |= QStyle::State_Raised;
        button.text = toQString(row.text);
        const int icon = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
        button.iconSize = QSize(icon, icon);
        style()->drawControl(QStyle::CE_PushButton, &button, &painter, this);
        painter.restore();
    }

    // An empty box: its panel and frame.
    void paintBox(QPainter &painter, const layout::Control &row) const
    {
        enter(painter, row, QPalette::Text, false);
        QStyleOptionFrame box;
        box.QStyleOption::operator=(optionFor(row));
        box.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &box, this);
        box.midLineWidth = 0;
        box.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &box, &painter, this);
        painter.restore();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new LeanStyle);
    QMainWindow window;
    window.setWindowTitle(toQString(layout::caption));
    window.setWindowIcon(appIcon());
    for (const layout::Menu &row : layout::menus)
        window.menuBar()->addMenu(toQString(row.caption))->addAction(toQString(row.itemCaption));
    window.setCentralWidget(new DesignFloor);
    // The program's own size on a screen with room for it.
    window.resize(window.sizeHint());
    window.show();
    return QApplication::exec();
}
