// SPDX-License-Identifier: MIT
#include "chargelabel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room kept free between the glyphs and the edge of the label's contents, for
// the anti-aliased fringe of the glyphs.
constexpr qreal inkPadding = 2;
// Each smaller size tried is this much smaller.
constexpr qreal pointStep = 0.25;

// Where a text sits with its ink centred in an area, and whether all of it
// lies inside. Its height is taken with the tallest characters of any charge,
// so that the baseline does not jump from one charge to the next.
struct Placement {
    QPointF origin;
    qreal inkWidth = 0;
    bool fits = false;
};

Placement place(const QString &text, const QFont &font, const QRectF &area, const QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    const QRectF ink = metrics.tightBoundingRect(text);
    const QRectF line = metrics.tightBoundingRect(u"$0123456789,."_s + text);
    return {QPointF(area.center().x() - ink.center().x(), area.center().y() - line.center().y()), ink.width(),
            ink.width() <= area.width() && line.height() <= area.height()};
}

} // namespace

ChargeLabel::ChargeLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAccessibleDescription(tr("Charge"));

    // A right-click offers to copy the charge; the label still takes no focus.
    auto *copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(u"actCopyCharge"_s);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ChargeLabel::showCharge(const QString &charge)
{
    setText(charge);
    fitText();

    // Orca speaks a notification's name when it is shown, but not a label's
    // changed name.
    setAccessibleName(tr("You will charge %1").arg(charge));
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// The designed size if the charge fits, else the largest smaller size that it
// fits at, else the smallest size with the middle of the charge left out.
void ChargeLabel::fitText()
{
    // Until the first charge there is nothing to fit, and measuring would load
    // the large face before the first frame for nothing.
    if (text().isEmpty()) {
        m_shownText.clear();
        setToolTip({});
        update();
        return;
    }
    const qreal padding = inkPadding + margin();
    const QRectF area = QRectF(contentsRect()).adjusted(padding, padding, -padding, -padding);
    const QString charge = text();
    QFont font = this->font();
    Placement placement = place(charge, font, area, this);

    if (!placement.fits && font.pointSizeF() > smallestPoints) {
        // Glyphs scale with the size, so the first try is close; hinting may
        // still make it a step or two too wide.
        const qreal designed = font.pointSizeF();
        const qreal estimate = designed * area.width() / placement.inkWidth;
        qreal points = std::floor(std::min(designed - pointStep, estimate) / pointStep) * pointStep;
        points = std::max(points, smallestPoints);
        for (; !placement.fits && points >= smallestPoints; points -= pointStep) {
            font.setPointSizeF(points);
            placement = place(charge, font, area, this);
        }
    }
    QString shown = charge;
    if (!placement.fits) {
        font.setPointSizeF(smallestPoints);
        const QFontMetricsF metrics(font, this);
        for (qreal width = area.width(); !placement.fits && width > 0; --width) {
            shown = metrics.elidedText(charge, Qt::ElideMiddle, width);
            placement = place(shown, font, area, this);
        }
    }
    m_shownFont = font;
    m_shownText = shown;
    m_shownOrigin = placement.origin;
    setToolTip(shown == charge ? QString() : charge);
    update();
}

void ChargeLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setFont(m_shownFont);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(m_shownOrigin, m_shownText);
}

void ChargeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        fitText();
        break;
    default:
        break;
    }
}

void ChargeLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}
